/*
 * Draws the phone's dialogs and notifications as widgets on one canvas, which registers itself as
 * the Phone service's screen while it exists. Each request opens a Sheet, fills its body and gives
 * its buttons the caller's callback; a click destroys the sheet and then reports the answer. The
 * methods return at once, so the answer arrives later through that callback. Cancelling a picture
 * or a photo reports empty data. Notifications take another path: a coroutine shows each as a
 * banner for a few seconds and waits first if one is up.
 */
#include "scenes/phone/PhoneSheets.h"

#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/device/Window.h"
#include "platform/device/phone/Phone.h"
#include "platform/engine/Engine.h"
#include "platform/render/Pictures.h"
#include "platform/rtc/capture/CameraFeed.h"
#include "scenes/kit/Kit.h"

namespace vandoria {

using namespace device;

namespace {

constexpr Colour kPaper = Rgb(0xF3F4F8);
constexpr Colour kField = Rgb(0xDFE2EC);
constexpr Colour kInk = Rgb(0x1D2030);
constexpr Colour kFaintInk = Rgb(0x5C6278);
constexpr Colour kAccent = Rgb(0x1668DC);
constexpr double kBannerSeconds = 5;

struct PermissionLook {
    const char* icon;
    const char* question;
    /// What the game declares that it needs the permission for, which the phone shows under the question.
    const char* purpose;
};

// The permission's numeric value is the index into the table, so the rows must stand in the order
// of the enum: value 0 gives the camera's row and value 3 the one for contacts. A new permission
// needs its row at the matching place, since the index is not checked.
PermissionLook LookOf(Permission permission) {
    constexpr PermissionLook kLooks[] = {
        {Icons::kCamera, "Allow Vandoria to take pictures and record video?",
         "For your profile photo, the video chat with your opponent, the face filters and your live stream."},
        {Icons::kMicrophone, "Allow Vandoria to record audio?",
         "So that your opponent hears you in the video chat and on your live stream."},
        {Icons::kPicture, "Allow Vandoria to use your gallery?",
         "To show your friends' pictures, to let you pick your profile picture and to keep the photos you take."},
        {Icons::kContacts, "Allow Vandoria to read your contacts?",
         "To find the friends in your contacts who play, and to invite the others."},
        {Icons::kBell, "Allow Vandoria to send you notifications?",
         "To tell you when a friend wants to play with you."},
    };
    return kLooks[static_cast<size_t>(permission)];
}

// Takes the outline and the shadow off a text of the game's kit, which gives the sheets their
// plain look. Icons pass through here as well, because the kit draws them as text.
Piece<Text> Flat(const Piece<Text>& text) {
    text->style.outline = 0;
    text->style.shadowOffset = Vec2(0);
    return text.Literal();
}

Piece<Text> AddLine(const Node& parent, std::string text, float size = 36, Colour colour = kInk) {
    return Flat(parent.Sentence(std::move(text), size, colour));
}

Piece<Shape> AddCard(const Node& parent, Colour colour) {
    return parent.Plate({.radius = 32, .fill = colour});
}

/// A dialog over a dimmed screen, with a row of buttons of which each closes it.
class Sheet {
public:
    // The buttons' row is created after the body, so it stays below whatever a caller adds to the
    // body later. The initialisers build on one another and run in the order in which the members
    // are declared, so root, panel, body and buttons must keep that order.
    Sheet(const Node& canvas, const char* icon, const std::string& title, float width = 960)
        : root(canvas.Child("PhoneSheet")),
          panel(AddPanel(root, width)),
          body(panel.Column({.gap = 24}).GrowX()),
          buttons(panel.Row({.gap = 24})) {
        Flat(body.Icon(icon, 72, kAccent));
        AddLine(body, title, 44).GrowX();
    }

    const Box& Body() const { return body; }

    void CloseWith(const Piece<ButtonExt>& button, std::function<void()> then) const {
        button->onClick.Add(&*root, [sheet = &root.Object(), then] {
            // All buttons of a sheet test the same object, so the first click wins. If "Allow" is
            // clicked after "Don't allow" while the sheet is still being taken down, it returns
            // here and the callback does not run twice.
            if (sheet->IsDestroyed()) return;
            // The sheet goes before the callback runs, so a callback that opens another sheet does
            // not stack it on a live one.
            sheet->Destroy();
            then();
        });
    }

    Piece<ButtonExt> AddButton(const std::string& name, const std::string& label, bool isMain,
                               std::function<void()> then) const {
        const Piece<ButtonExt> button = buttons.Tile(name, {.radius = kFullyRound, .fill = isMain ? kAccent : kField});
        AddLine(button.Size(320, 96), Term(label), 36, isMain ? kWhite : kInk).Fill();
        CloseWith(button, std::move(then));
        return button;
    }

private:
    static Piece<Shape> AddPanel(const Node& root, float width) {
        root.Dimmer();
        return AddCard(root, kPaper).Width(width).At(Anchor::kCentre).AsColumn({.padding = 48, .gap = 40});
    }

    Box root;
    Piece<Shape> panel;
    Box body;
    Box buttons;
};

/// Shows what the camera of the calls sees, and frees the shutter once that is a picture. The camera is on while this
/// is live.
class Viewfinder : public Component {
public:
    Ref<Image> view;
    Ref<Text> notice;
    Ref<Button> shutter;

    /// The bytes of a PNG file; none before the camera's first frame.
    ImageData Photo() const { return frame->pixels.empty() ? ImageData() : render::EncodePng(*frame); }

private:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;

    void OnEnable() override {
        // Without a media system the camera stays null. Update then draws nothing, so the notice
        // remains and the shutter stays hidden, and cancelling is the way out.
        if (rtc::MediaSystem* const media = FindService<rtc::MediaSystem>()) {
            camera = media->ShareCamera(media->Cameras().front().name, kWidth, kHeight);
        }
    }

    // Dropping the shared pointer gives up this viewfinder's share of the camera.
    void OnDisable() override { camera.reset(); }

    void Update() override {
        // The view gets its texture with the first frame that is drawn and keeps it afterwards.
        // That one pointer therefore decides both lines below: the notice shows before the first
        // frame, the shutter from then on. Later frames are drawn into the same texture.
        if (camera && camera->Draw(*frame)) view->texture = frame;
        notice->Object().SetActive(!view->texture);
        shutter->Object().SetActive(view->texture != nullptr);
    }

    std::shared_ptr<rtc::CameraFeed> camera;
    // It exists from the start, so Draw and Photo can use it without a null check. Empty pixels
    // mean that no frame has come yet.
    TexturePtr frame = std::make_shared<Texture>();
};

void AddPermissionRow(const Node& list, Permission permission) {
    const Piece<Shape> row = AddCard(list, kField).Height(112).GrowX().AsRow({.padding = {32, 0}, .gap = 24});
    Flat(row.Icon(LookOf(permission).icon, 44, kAccent)).Width(64);
    AddLine(row, Term(NameOf(permission))).Aligned(Align::Start).GrowX();

    Phone& phone = Service<Phone>();
    const Piece<Slider> allowed = row.Switch(NameOf(permission));
    // The switch takes the stored value before its listener is added, so that opening the settings
    // does not write the permission back to the phone.
    allowed->SetValue(phone.Allows(permission));
    // A switch is a slider underneath and reports a number: 0 withdraws the permission and
    // anything above it grants it.
    allowed->onValueChanged.Add(&phone, [&phone, permission](float value) { phone.SetAllowed(permission, value > 0); });
}

}  // namespace

void PhoneSheets::AddTo(SceneObject& scene) {
    Node(scene).Screen("Phone", Theme::kSystemLayer).And<PhoneSheets>().Object().MakePersistent();
}

void PhoneSheets::OnCreate() {
    Service<Phone>().screen = this;
}

void PhoneSheets::OnDestroy() {
    // The pointer is cleared only if it still leads to this canvas. If another one has registered
    // since, it must stay the phone's screen.
    if (Phone& phone = Service<Phone>(); phone.screen == this) phone.screen = nullptr;
}

void PhoneSheets::AskPermission(Permission permission, Callback<bool> allowed) {
    const Sheet sheet(Node(Object()), LookOf(permission).icon, Term(LookOf(permission).question));
    AddLine(sheet.Body(), Term(LookOf(permission).purpose), 32, kFaintInk).GrowX();
    // The answer goes to the callback alone. Nothing is stored here, unlike in the settings, where
    // each switch calls SetAllowed itself.
    sheet.AddButton("Deny", "Don't allow", false, [allowed] { allowed(false); });
    sheet.AddButton("Allow", "Allow", true, [allowed] { allowed(true); });
}

void PhoneSheets::ShowSettings(Callback<> closed) {
    const Sheet sheet(Node(Object()), Icons::kGear, Term("Vandoria's permissions"));
    const Box list = sheet.Body().Column({.gap = 8}).GrowX();
    for (Permission permission : kPermissions) AddPermissionRow(list, permission);
    sheet.AddButton("Done", "Done", true, [closed] {
        // Focus returns before the callback, so the caller goes on in a game that has it again.
        // "Done" is the sheet's only button, so this is where the SetFocus(false) below is undone.
        Engine::Current().SetFocus(true);
        closed();
    });
    Engine::Current().SetFocus(false);
}

void PhoneSheets::PickPicture(const std::vector<std::string>& files, Callback<const ImageData&> picked) {
    // The width makes room for five tiles in a row: 1200 less the panel's padding of 96 and the
    // grid's of 32 leaves 1072, and five cells of 200 with four gaps of 16 take 1064.
    const Sheet sheet(Node(Object()), Icons::kPicture, Term("Choose a picture"), 1200);
    const Box grid = Node::ScrollContent(AddCard(sheet.Body(), kField).Height(480).GrowX());
    grid.AsGrid({.cell = Vec2(200), .gap = Vec2(16), .padding = 16});
    for (const std::string& file : files) {
        const TexturePtr picture = render::DecodePicture(ReadFile(file).value_or(""));
        // A file that does not decode as a picture gets no tile, and the others still show.
        if (!picture) continue;
        const Piece<ButtonExt> tile = grid.Tile("Picture", {.radius = 16, .fill = kPaper});
        tile.Picture(picture).Fill(8);
        // The tile keeps only the path and reads the file again when clicked, so the bytes of a
        // whole gallery are not held in memory. If the file can no longer be read by then, the
        // callback gets empty data, just as it does from "Cancel".
        sheet.CloseWith(tile, [picked, file] { picked(ReadFile(file).value_or("")); });
    }
    const std::string hint = Term("Pictures in this folder show here:") + " " + Service<Phone>().GalleryFolder();
    AddLine(sheet.Body(), hint, 28, kFaintInk).GrowX();
    sheet.AddButton("Cancel", "Cancel", false, [picked] { picked({}); });
}

void PhoneSheets::TakePhoto(Callback<const ImageData&> taken) {
    const Sheet sheet(Node(Object()), Icons::kCamera, Term("Take a photo"));
    const Piece<Viewfinder> finder = AddCard(sheet.Body(), kInk).Size(640, 480).With<Viewfinder>();
    // The viewfinder's Update uses view, notice and shutter unchecked, so all three have to be set
    // in this method, before its first update. The picture is inset by 16 on each side, which
    // leaves 608 by 448 of the card.
    finder->view = finder.Picture().Fill(16);
    finder->notice = AddLine(finder, Term("Starting the camera…"), 36, kWhite).Fill();
    sheet.AddButton("Cancel", "Cancel", false, [taken] { taken({}); });
    finder->shutter = sheet.AddButton("Shutter", "Take photo", true, [taken, camera = Ref<Viewfinder>(&*finder)] {
        taken(camera ? camera->Photo() : "");
    });
}

void PhoneSheets::ShowMessage(const std::vector<std::string>& recipients, const std::string& text,
                              Callback<ComposerResult> closed) {
    // An empty list of recipients means sharing in general, which changes the icon and the title
    // but not the buttons.
    const bool isShared = recipients.empty();
    const Sheet sheet(Node(Object()), isShared ? Icons::kShare : Icons::kMail,
                      isShared ? Term("Share") : Term("Message to") + " " + Join(recipients, ", "), 1120);
    const Piece<Shape> field = AddCard(sheet.Body(), kField).GrowX().AsColumn({.padding = 32});
    AddLine(field, text, 32).Aligned(Align::Start).GrowX();
    sheet.AddButton("Cancel", "Cancel", false, [closed] { closed(ComposerResult::Cancelled); });
    sheet.AddButton("Copy", "Copy", true, [this, closed, text] {
        Window* const window = FindService<Window>();
        // Copying stands in for sending: text that reaches the clipboard is reported as Sent. With
        // no window, or if the clipboard refuses the text, the result is Failed.
        const bool copied = window && window->SetClipboard(text);
        ShowNotification({.title = Term("Clipboard"),
                          .body = copied ? Term("Copied to the clipboard") : Term("The text could not be copied")});
        closed(copied ? ComposerResult::Sent : ComposerResult::Failed);
    });
}

void PhoneSheets::ShowNotification(const Notification& notification) {
    Run(ShowInTurn(notification));
}

// The notification is taken by value because the coroutine reads it after it may have been
// suspended. ShowMessage passes a temporary, which is gone by then, so a reference would dangle.
Task PhoneSheets::ShowInTurn(Notification notification) {
    if (banner) co_await Until([this] { return !banner; });
    const Piece<Shape> card =
        AddCard(Node(Object()), kPaper).Named("Notification").Size(880, 136).At(Anchor::kTop, {0, -24});
    card.And<Entrance>(Entrance::Kind::Pop)
        .AsRow({.padding = {32, 0}, .gap = 24})
        .Picture(Art("icons/ball"))
        .Size(72, 72);
    const Box lines = card.Column().GrowX();
    AddLine(lines, notification.title, 28, kFaintInk).Aligned(Align::Start).GrowX();
    AddLine(lines, notification.body, 34).Aligned(Align::Start).GrowX();
    // Setting this holds back later notifications. If two arrive together, the second waits at the
    // top until the first has had its five seconds and is destroyed.
    banner = card.Object();
    co_await Seconds(kBannerSeconds);
    if (banner) banner->Destroy();
}

}  // namespace vandoria
