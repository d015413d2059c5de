#pragma once

#include "platform/PictureCodec.h"
#include "platform/widgets/Node.h"

#include <string>
#include <vector>

// Whether a user could reach the widget: it is active in the hierarchy and no canvas group around it
// blocks input.
bool AcceptsInput(const Node& widget);

// A pressable control with an image of its own: its colour and, for a button that shows a picture
// itself, the picture. A press does nothing while the button is not interactable or not active in the
// hierarchy.
class Button : public Node {
public:
    explicit Button(std::string name)
        : Node(std::move(name), Kind::Button) {}

    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable) { Assign(interactable_, interactable); }
    const Color& ImageColor() const { return imageColor_; }
    void SetImageColor(Color color) { Assign(imageColor_, color); }
    const PictureRef& GetPicture() const { return picture_; }
    // The picture's name, or "" when the button shows none.
    std::string PictureName() const { return picture_ ? picture_->name : std::string(); }
    void SetPicture(PictureRef picture) { Assign(picture_, std::move(picture)); }

    Notifier<>& OnClick() { return onClick_; }
    // True when the press reached the handlers.
    bool Click();

private:
    bool interactable_ = true;
    Color imageColor_;
    PictureRef picture_;
    Notifier<> onClick_;
};

class TextLabel : public Node {
public:
    explicit TextLabel(std::string name, std::string text = {})
        : Node(std::move(name), Kind::TextLabel)
        , text_(std::move(text)) {}

    const std::string& Text() const { return text_; }
    void SetText(std::string text) { Assign(text_, std::move(text)); }
    const Color& TextColor() const { return color_; }
    void SetColor(Color color) { Assign(color_, color); }

private:
    std::string text_;
    Color color_{50, 50, 50, 255};
};

// Notifies OnValueChanged on every change of its text, whether the user typed it or code set it.
class TextInput : public Node {
public:
    explicit TextInput(std::string name)
        : Node(std::move(name), Kind::TextInput) {}

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    Notifier<const std::string&>& OnValueChanged() { return onValueChanged_; }
    // Shown greyed while the input is empty; never part of its text.
    const std::string& Placeholder() const { return placeholder_; }
    void SetPlaceholder(std::string placeholder);

private:
    std::string text_;
    std::string placeholder_;
    Notifier<const std::string&> onValueChanged_;
};

// A list of options with one selected by index; notifies OnValueChanged on every change of the index.
class DropDown : public Node {
public:
    explicit DropDown(std::string name)
        : Node(std::move(name), Kind::DropDown) {}

    const std::vector<std::string>& Options() const { return options_; }
    // Keeps the selection inside the new options.
    void SetOptions(std::vector<std::string> options);
    int Value() const { return value_; }
    // An index outside the options is ignored.
    void SetValue(int value);
    Notifier<int>& OnValueChanged() { return onValueChanged_; }

private:
    std::vector<std::string> options_;
    int value_ = 0;
    Notifier<int> onValueChanged_;
};

// Notifies OnValueChanged on every change of its state.
class Toggle : public Node {
public:
    explicit Toggle(std::string name, bool isOn = false)
        : Node(std::move(name), Kind::Toggle)
        , isOn_(isOn) {}

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool isOn);
    Notifier<bool>& OnValueChanged() { return onValueChanged_; }

private:
    bool isOn_;
    Notifier<bool> onValueChanged_;
};

class Image : public Node {
public:
    explicit Image(std::string name, PictureRef picture = nullptr)
        : Node(std::move(name), Kind::Image)
        , picture_(std::move(picture)) {}

    const PictureRef& GetPicture() const { return picture_; }
    // The picture's name, or "" when the image shows none.
    std::string PictureName() const { return picture_ ? picture_->name : std::string(); }
    void SetPicture(PictureRef picture) { Assign(picture_, std::move(picture)); }
    const Color& ImageColor() const { return color_; }
    void SetColor(Color color) { Assign(color_, color); }

private:
    PictureRef picture_;
    Color color_;
};

// Fades and blocks a whole subtree at once.
class CanvasGroup : public Node {
public:
    explicit CanvasGroup(std::string name)
        : Node(std::move(name), Kind::CanvasGroup) {}

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { Assign(alpha_, alpha); }
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable) { Assign(interactable_, interactable); }

private:
    float alpha_ = 1;
    bool interactable_ = true;
};
