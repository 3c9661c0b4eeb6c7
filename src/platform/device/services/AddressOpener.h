#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vandoria::device {

/// Hands addresses to the browser, the mail program or the app store.
class AddressOpener {
public:
    virtual ~AddressOpener() = default;

    /// Does not wait for the other program. An address can come from a server or another player, so only those of the
    /// web, mail and the store are opened; for any other this logs a warning and returns false.
    bool Open(std::string_view address);
    bool OpenStorePage(std::string_view package);

private:
    /// `address` begins with an allowed scheme and holds no control character.
    virtual bool Launch(const std::string& address) = 0;
};

/// Starts the desktop's opener with the address as its one argument. No shell is involved.
class DesktopAddressOpener : public AddressOpener {
public:
    explicit DesktopAddressOpener(std::string program = "xdg-open") : program(std::move(program)) {}

private:
    bool Launch(const std::string& address) override;

    std::string program;
};

/// Opens nothing, and remembers what it was asked for.
class RecordingAddressOpener : public AddressOpener {
public:
    std::vector<std::string> opened;

private:
    bool Launch(const std::string& address) override;
};

}  // namespace vandoria::device
