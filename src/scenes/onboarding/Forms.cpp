/*
 * Builds the pieces that the onboarding pages share: the talk with the coach, labelled entries
 * with an error line, option buttons, drop-downs and a hidden dialog. Each function adds widgets
 * under the node it is given and returns handles, which the calling page uses to bind its handlers
 * and fill its own fields. The e-mail and password fields are variants of one general field, and
 * the drop-down shares its labelled column.
 */
#include "scenes/onboarding/Forms.h"

namespace vandoria {
namespace {

using namespace Theme;

constexpr float kCoachWidth = 560;
constexpr float kFormWidth = 1120;
constexpr Colour kErrorText = Rgb(0xFF9AA8);

void AddCoach(const Node& row, const std::string& mood, std::string line) {
    const Box column = row.Column({.gap = 24}).Width(kCoachWidth).And<Entrance>(Entrance::Kind::Pop);
    const Piece<Shape> bubble =
        column.Plate({.radius = 32, .fill = kWhite, .shadow = 12}).Width(kCoachWidth).AsColumn({.padding = {40, 32}});
    // This square has the bubble's own fill and is turned by 45 degrees across the lower edge, so
    // that it reads as the bubble's tail, pointing down at the coach.
    bubble.Plate({.radius = 6, .fill = kWhite}).Size(40, 40).At(Anchor::kBottom, {0, -16}).Tilted(45);
    bubble.Sentence(std::move(line), 36, kNight);

    const Piece<Shape> frame = column.Panel(kSky).Size(416, 416);
    frame.Picture(Art("coach/" + mood)).Size(416, 416).At(Anchor::kBottom);
    frame.Badge(Term("Coach"), kPanel).At(Anchor::kBottom, {0, -20});
}

Box AddLabelled(const Node& parent, std::string label, float share) {
    // Columns in one row all start from a width of 1, so their share decides how wide they get and
    // the length of the label does not.
    const Box column = parent.Column({.gap = 4}).Width(1).GrowX(share);
    column.Headline(std::move(label), 32, kSoftText).Aligned(Align::Start).Height(44).GrowX();
    return column;
}

}  // namespace

Piece<Shape> AddInterview(const Node& page, const std::string& mood, std::string line) {
    const Box row = PageParts::Content(page, true).AsRow({.gap = 64, .justify = Align::Centre});
    // The coach is added before the panel, which puts him at the left of the row.
    AddCoach(row, mood, std::move(line));
    return row.Panel().Width(kFormWidth).AsColumn({.padding = {48, 40}, .gap = 8}).And<Entrance>(Entrance::Kind::Rise);
}

FormField AddField(const Node& parent, std::string name, std::string label, std::string placeholder) {
    const Box column = AddLabelled(parent, std::move(label), 1);
    const Piece<TextEntry> entry = column.Entry(std::move(name), std::move(placeholder)).GrowX();
    return {entry, entry->targetGraphic, AddErrorLine(column)};
}

Piece<Text> AddErrorLine(const Node& parent) {
    // The height is fixed on this box and not on the text, so the form keeps its layout whether
    // the text is empty, filled or hidden.
    const Box line = parent.Child("Error").Height(40).GrowX();
    return line.Sentence("", 28, kErrorText).Literal().Aligned(Align::Start);
}

FormField AddEmailField(const Node& parent, std::string name) {
    return AddField(parent, std::move(name), Term("E-mail"), "you@example.com");
}

FormField AddPasswordField(const Node& parent, std::string name) {
    const FormField field = AddField(parent, std::move(name), Term("Password"));
    field.entry->SetContent(TextEntry::Content::Password);
    return field;
}

Piece<ButtonExt> AddOption(const Node& list, std::string name, const char* icon, std::string label, Colour colour) {
    const Piece<ButtonExt> button = list.SecondaryButton(std::move(name), std::move(label), colour).GrowX();
    button.Icon(icon).Size(64, 64).At(Anchor::kLeft, {32, 4});
    return button;
}

Dialog AddDialog(const Node& page, std::string name, std::string title) {
    const Box view = page.Child(std::move(name)).Hidden();
    // The dimmer and the panel both hang under the hidden view, so showing that one node brings up
    // the whole dialog. The dimmer comes first to lie behind the panel.
    view.Dimmer();
    const Piece<Shape> panel = view.Panel().Width(kFormWidth).At(Anchor::kCentre).And<Entrance>(Entrance::Kind::Pop);
    panel.AsColumn({.padding = {64, 48}, .gap = 24}).Headline(std::move(title), 60).GrowX();
    return {view, panel, panel.IconButton("Close", Icons::kClose, kAlarm).At(Anchor::kTopRight, {24, 24})};
}

Piece<Dropdown> AddChoice(const Node& parent, std::string name, std::string label, float share) {
    return AddLabelled(parent, std::move(label), share).Chooser(std::move(name)).GrowX();
}

}  // namespace vandoria
