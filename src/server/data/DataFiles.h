#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

#include "server/data/GameData.h"

// What the readers of the data folder share.
namespace vandoria::server {

/// Hands the file's text to `read`, and puts the path in front of any error.
void ReadDataFile(const std::string& path, const std::function<void(const std::string&)>& read);

template <class... Args>
void Expect(bool holds, fmt::format_string<Args...> fault, Args&&... args) {
    if (!holds) throw std::runtime_error(fmt::format(fault, std::forward<Args>(args)...));
}

void ExpectAmounts(const online::Amounts& amounts, const std::string& owner);

/// Where clients get JSON as text, a file may hold that text or, easier to edit, the JSON itself.
std::string TextOf(const RawJson& value);

void LoadCatalogs(const std::string& folder, GameData& data);
/// Needs the catalogues and the stores.
void LoadTitleData(const std::string& text, GameData& data);

}  // namespace vandoria::server
