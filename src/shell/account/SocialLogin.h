#pragma once

#include "platform/ui/controls/TextEntry.h"
#include "shell/widgets/UIImageFitter.h"

namespace vandoria {

// Marks for the widgets that a social login would fill in. The game has no such login.

enum class FacebookData { NONE, NAME, LAST_NAME, AGE_MIN_RANGE, AGE_MAX_RANGE, AGE_MEDIAN_RANGE };

class FbDataField : public Component {
public:
    std::string GetData() const { return {}; }

    FacebookData data = FacebookData::NONE;
};

class FbInputFieldData : public FbDataField {
public:
    Ref<TextEntry> field;

private:
    void OnEnable() override {
        if (!field) field = Object().Get<TextEntry>();
        field->SetText(GetData());
    }
};

class FbProfilePicture : public Component {
public:
    Ref<UIImageFitter> uiFitter;

private:
    void OnEnable() override {
        if (!uiFitter) uiFitter = Object().Get<UIImageFitter>();
    }
};

}  // namespace vandoria
