/*
 * Provides a phone's services from a profile folder: permissions, pictures, contacts, messages and
 * notifications. Requests that need the player put a function into `sheets`, and `Poll` opens
 * these one at a time on `screen`; a callback made by `Closing` frees the place for the next.
 * Results are handed to `Later`, with failures carried as the error of an `Outcome`. The stored
 * decisions settle whether a request asks, goes ahead or is refused.
 */
#include "platform/device/phone/Phone.h"

#include <algorithm>
#include <filesystem>

#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/device/phone/VCards.h"

namespace vandoria::device {

namespace fs = std::filesystem;

namespace {

constexpr char kDecisionsFile[] = "/permissions.json";
constexpr char kContactsFile[] = "/contacts.vcf";
/// Among the decisions, beside the permissions' names: notifications that were allowed without asking.
constexpr char kProvisionalNotifications[] = "Notifications (provisional)";

// A `std::exception` from the work becomes the outcome's error. The work has to return a value,
// which is why some callers return a bare `true`.
template <class Work>
auto OutcomeOf(Work work) -> Outcome<decltype(work())> {
    try {
        return {.value = work()};
    } catch (const std::exception& error) {
        return {.error = error.what()};
    }
}

bool IsPicture(const fs::directory_entry& file) {
    const std::string extension = ToLower(file.path().extension().string());
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

}  // namespace

Phone::Phone(std::string folder, std::string pushToken) : pushToken(std::move(pushToken)), profile(std::move(folder)) {
    // A file that yields no text counts as `{}`, so a new profile starts without decisions and
    // without a warning.
    const std::optional<std::string> text = ReadFile(profile + kDecisionsFile);
    const auto stored = TryFromJson<decltype(decisions)>(text.value_or("{}"));
    if (stored)
        decisions = *stored;
    else
        Log::Warning("{}{} is damaged, so permissions will be asked for again", profile, kDecisionsFile);
}

void Phone::Poll() {
    // The list is emptied before the calls, so answers added to it meanwhile wait for the next
    // `Poll`.
    for (const Callback<>& answer : std::exchange(answers, {})) answer();
    while (screen && !sheetIsOpen && !sheets.empty()) {
        const std::function<void()> open = std::move(sheets.front());
        sheets.pop_front();
        // Set before the call, because a sheet may close at once, as a request already decided
        // does. Set afterwards, the flag would stay true and no other sheet would open.
        sheetIsOpen = true;
        open();
    }
}

// A sheet shown on the screen needs its closing callback from here, or `sheetIsOpen` stays true
// and the queue stops.
template <class... Args, class Handler>
Callback<Args...> Phone::Closing(Handler handler) {
    return {this, [this, handler](Args... args) {
                sheetIsOpen = false;
                handler(args...);
            }};
}

template <class T, class Work>
void Phone::Attempt(Permission needed, const Answer<T>& answer, Work work) {
    // The work runs right here; only its outcome goes to `Later`.
    if (Allows(needed)) return Later(answer, OutcomeOf(work));
    Later(answer, Outcome<T>{.error = fmt::format("The permission \"{}\" has not been given", NameOf(needed))});
}

AccessStatus Phone::Status(Permission permission) const {
    const auto decision = decisions.find(NameOf(permission));
    if (decision == decisions.end()) return AccessStatus::NotDetermined;
    return decision->second ? AccessStatus::Authorized : AccessStatus::Denied;
}

void Phone::RequestAccess(Permission permission, Answer<AccessStatus> answer) {
    const Callback<bool> decide = Closing<bool>([=, this](bool allowed) {
        Later(answer, OutcomeOf([&] {
                  SetAllowed(permission, allowed);
                  return Status(permission);
              }));
    });
    sheets.emplace_back([=, this] {
        // Looked up when the sheet's turn comes. Of two requests for one undecided permission, the
        // second finds the decision stored by the first and passes it on without asking;
        // `SetAllowed` then sees no change and writes nothing.
        if (Status(permission) == AccessStatus::NotDetermined)
            screen->AskPermission(permission, decide);
        else
            decide(Allows(permission));
    });
}

void Phone::SetAllowed(Permission permission, bool allowed) {
    // The copy is written to disk before it replaces `decisions`. If the write throws, memory
    // keeps the old state and `onDecided` does not run.
    auto changed = decisions;
    changed[NameOf(permission)] = allowed;
    if (changed == decisions) return;
    WriteFileAtomically(profile + kDecisionsFile, ToJson(changed));
    decisions = std::move(changed);
    onDecided(permission);
}

void Phone::OpenSettings() {
    sheets.emplace_back([this] { screen->ShowSettings(Closing<>([] {})); });
}

Callback<const ImageData&> Phone::ClosingWithImage(const Answer<ImageData>& answer) {
    return Closing<const ImageData&>([this, answer](const ImageData& image) {
        // An empty image means that the sheet was closed without a picture.
        Later(answer, image.empty() ? Outcome<ImageData>{.error = "No picture was chosen"} : Outcome<ImageData>{image});
    });
}

void Phone::CaptureImage(Answer<ImageData> answer) {
    // Without the permission, `Attempt` does not run the empty work; it is called for its refusal
    // message.
    if (!Allows(Permission::Camera)) return Attempt(Permission::Camera, answer, [] { return ImageData(); });
    sheets.emplace_back([this, answer] { screen->TakePhoto(ClosingWithImage(answer)); });
}

void Phone::SelectImage(Answer<ImageData> answer) {
    sheets.emplace_back([this, answer] { screen->PickPicture(GalleryFiles(), ClosingWithImage(answer)); });
}

std::vector<std::string> Phone::GalleryFiles() const {
    std::vector<std::string> files;
    std::error_code ignored;
    // Errors are ignored here: a folder that cannot be made or opened gives an empty list.
    fs::create_directories(GalleryFolder(), ignored);
    for (const fs::directory_entry& file : fs::directory_iterator(GalleryFolder(), ignored)) {
        if (IsPicture(file)) files.push_back(file.path());
    }
    // Directory order is unspecified. Sorting goes by text, so `photo-10.png` comes before
    // `photo-2.png`.
    std::ranges::sort(files);
    return files;
}

void Phone::SaveImage(const ImageData& png, Answer<std::string> answer) {
    Later(answer, OutcomeOf([&] {
              fs::create_directories(GalleryFolder());
              std::string path;
              // Takes the lowest free number: beside `photo-1.png` and `photo-3.png`, the new file
              // is `photo-2.png`.
              for (int n = 1; path.empty() || fs::exists(path); ++n)
                  path = fmt::format("{}/photo-{}.png", GalleryFolder(), n);
              WriteFileAtomically(path, png);
              return path;
          }));
}

void Phone::ReadContacts(Answer<std::vector<AddressBookEntry>> answer) {
    Attempt(Permission::Contacts, answer, [this] {
        const std::string path = profile + kContactsFile;
        const std::optional<std::string> text = ReadFile(path);
        // A missing file means an empty address book; one that exists but gives no text is an
        // error.
        if (!text && fs::exists(path)) throw std::runtime_error(path + " cannot be read");
        return ReadVCards(text.value_or(""));
    });
}

void Phone::LoadPhoto(const AddressBookEntry& contact, Answer<ImageData> answer) {
    if (contact.photo.empty()) return Later(answer, Outcome<ImageData>{.error = "The contact has no photo"});
    Later(answer, Outcome<ImageData>{contact.photo});
}

void Phone::ComposeMessage(std::vector<std::string> recipients, std::string body, Callback<ComposerResult> closed) {
    const Callback<ComposerResult> done =
        Closing<ComposerResult>([this, closed](ComposerResult result) { Later(closed, result); });
    sheets.emplace_back([=, this] { screen->ShowMessage(recipients, body, done); });
}

void Phone::Share(std::string text, Callback<ComposerResult> closed) {
    ComposeMessage({}, std::move(text), std::move(closed));
}

NotificationStatus Phone::NotificationSettings() const {
    // A plain decision outweighs the provisional mark, so a denial counts even while the mark is
    // stored.
    if (Status(Permission::Notifications) != AccessStatus::NotDetermined)
        return Allows(Permission::Notifications) ? NotificationStatus::Authorized : NotificationStatus::Denied;
    return decisions.contains(kProvisionalNotifications) ? NotificationStatus::Provisional
                                                         : NotificationStatus::NotDetermined;
}

bool Phone::NotificationsAllowed() const {
    const NotificationStatus status = NotificationSettings();
    return status == NotificationStatus::Authorized || status == NotificationStatus::Provisional;
}

void Phone::RequestNotifications(NotificationOptions options, Answer<NotificationStatus> answer) {
    const auto answered = [this, answer](std::optional<std::string> error) {
        Later(answer, Outcome<NotificationStatus>{NotificationSettings(), std::move(error)});
    };
    const Callback<bool> decide = Closing<bool>([this, answered](bool allowed) {
        answered(OutcomeOf([&] {
                     SetAllowed(Permission::Notifications, allowed);
                     return true;
                 }).error);
    });
    sheets.emplace_back([this, options, decide, answered] {
        if (Status(Permission::Notifications) != AccessStatus::NotDetermined)
            return decide(Allows(Permission::Notifications));
        // The provisional mark leaves the permission itself undecided, so a later request without
        // `Provisional` still asks.
        if (!options.Has(NotificationOptions::Provisional)) return screen->AskForNotifications(options, decide);

        // No sheet is shown and no `Closing` callback runs on this path, so the flag is cleared by
        // hand to let the queue go on.
        sheetIsOpen = false;
        answered(OutcomeOf([&] {
                     auto changed = decisions;
                     changed[kProvisionalNotifications] = true;
                     if (changed != decisions) WriteFileAtomically(profile + kDecisionsFile, ToJson(changed));
                     decisions = std::move(changed);
                     return true;
                 }).error);
    });
}

void Phone::RegisterForPush(Answer<std::string> answer) {
    // A provisional status is enough to register, though `Status` still calls the permission
    // undecided. Otherwise `Attempt` gives the refusal.
    if (!NotificationsAllowed()) return Attempt(Permission::Notifications, answer, [] { return std::string(); });
    Later(answer, Outcome<std::string>{.value = pushToken});
    registeredForPush = true;
}

void Phone::Receive(const Notification& notification) {
    // Without a screen nothing is shown, but `onNotification` is still called.
    if (screen) screen->ShowNotification(notification);
    onNotification(notification);
}

}  // namespace vandoria::device
