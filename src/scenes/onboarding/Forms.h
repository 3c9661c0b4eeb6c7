#pragma once

#include "platform/ui/controls/Dropdown.h"
#include "platform/ui/controls/TextEntry.h"
#include "scenes/kit/Kit.h"

namespace vandoria {

/// Lays a page out as a talk with the coach, who stands at the left in that mood and says `line`.
/// Returns the column for the player's answer.
Piece<Shape> AddInterview(const Node& page, const std::string& mood, std::string line);

/// An entry with its label above it and a line for errors below.
struct FormField {
    Piece<TextEntry> entry;
    Ref<Graphic> frame;
    Piece<Text> error;

    template <class T>
    const FormField& OnChange(const Piece<T>& owner, void (T::*handler)(const std::string&)) const {
        entry->onValueChanged.Add(&*owner, handler);
        return *this;
    }

    /// Hands its three widgets to a page.
    void To(Ref<TextEntry>& input, Ref<Graphic>& border, Ref<Text>& errorLine) const {
        input = entry;
        border = frame;
        errorLine = error;
    }
};

FormField AddField(const Node& parent, std::string name, std::string label, std::string placeholder = {});
/// An empty line for what is wrong with an answer.
Piece<Text> AddErrorLine(const Node& parent);
FormField AddEmailField(const Node& parent, std::string name = "Email");
FormField AddPasswordField(const Node& parent, std::string name = "Password");
Piece<Dropdown> AddChoice(const Node& parent, std::string name, std::string label, float share = 1);
/// A wide button of a list.
Piece<ButtonExt> AddOption(const Node& list, std::string name, const char* icon, std::string label,
                           Colour colour = Theme::kSky);

/// A panel over the page, hidden at first. Its button is the caller's to bind.
struct Dialog {
    Box view;
    Piece<Shape> panel;
    Piece<ButtonExt> close;
};

Dialog AddDialog(const Node& page, std::string name, std::string title);

}  // namespace vandoria
