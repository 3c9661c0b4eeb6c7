#pragma once

#include <algorithm>

#include "platform/base/Callback.h"
#include "platform/online/backend/BackendError.h"
#include "platform/online/wire/Items.h"
#include "platform/online/wire/Players.h"

// The backend's records that the game handles everywhere.
namespace vandoria {

using online::AccountInfo;
using online::BackendError;
using online::CatalogItem;
using online::ItemInstance;
using online::KeyValues;
using online::LoginResult;
using online::UserDataPermission;

using ErrorCallback = Callback<const BackendError&>;
using TextCallback = Callback<const std::string&>;

/// The first catalogue item or item instance with that item id, or null.
template <class Item>
const Item* FindItem(const std::vector<Item>& items, std::string_view itemId) {
    const auto found = std::ranges::find(items, itemId, &Item::ItemId);
    return found == items.end() ? nullptr : &*found;
}

/// The value of a key, or null.
inline const std::string* FindValue(const KeyValues& data, const std::string& key) {
    const auto found = data.find(key);
    return found == data.end() ? nullptr : &found->second;
}

/// 0 for a currency that is not listed.
inline int AmountOf(const online::Amounts& amounts, const std::string& currency) {
    const auto found = amounts.find(currency);
    return found == amounts.end() ? 0 : found->second;
}

template <class T>
std::optional<T> CopyOf(const T* found) {
    return found ? std::optional(*found) : std::nullopt;
}

/// Lets a callback that does not care about the reason hear of a failure.
template <class Reason = BackendError>
Callback<const Reason&> IgnoringReason(Callback<> callback) {
    return {callback.Life(), [callback](const Reason&) { callback(); }};
}

}  // namespace vandoria
