// The standard frames of screens. Their children stand around their middle. A frame that a panel
// anchors brings its close button along as "<member>.closeBtn", so onClose() comes first:
//
//   auto& frame = anchor("panel", add<FullPanel>().onClose([this] { close(); }));
//   setTouchFrame(frame.frameSize());
#pragma once

#include "ui/Button.h"
#include "ui/ScalePanel.h"

namespace zumel {

// A title bar.
class Title : public NodeOf<Title> {
 public:
  Title(Engine& engine, double width, std::string text = "");

  void setTitle(std::string text) { label_->setText(std::move(text)); }

 private:
  Text* label_;
};

// A panel of any size, for dialogs and side panels.
class TitlePanel : public NodeOf<TitlePanel, ScalePanel> {
 public:
  TitlePanel(Engine& engine, Size size, const std::string& image = skin("panelBack30_1"));

  // Adds the close button.
  TitlePanel& onClose(std::function<void()> handler);
  Button* closeBtn() const { return closeBtn_; }

  // These do nothing while there is a title. The second bar sits a little closer to the rim.
  TitlePanel& setTitle(std::string text) { return addTitle(std::move(text), 10); }
  TitlePanel& setTitle1(std::string text) { return addTitle(std::move(text), 8); }
  void removeTitle() { title_.remove(); }

 private:
  TitlePanel& addTitle(std::string text, double margin);

  Button* closeBtn_ = nullptr;
  NodeRef<Title> title_;
};

// Covers the window, and takes every touch that nothing on it does.
class FullPanel : public NodeOf<FullPanel, ScalePanel> {
 public:
  explicit FullPanel(Engine& engine);

  // What the screens on this frame share: the middle and the size of the field that its title
  // panel leaves, the tabs on the field's top, and the currency and the button above them.
  static constexpr Point middle{0, -25}, tabs{-300, 275}, currency{-330, 288}, topButton{280, 288};
  static constexpr Size field{860, 530};

  // These add the buttons in the top corners. Without a back button an ornament stands there.
  FullPanel& onClose(std::function<void()> handler);
  FullPanel& onBack(std::function<void()> handler);
  Button* closeBtn() const { return closeBtn_; }

  FullPanel& setTitle(std::string text);
  void removeTitle() { titlePanel_.removeTitle(); }
  TitlePanel& titlePanel() const { return titlePanel_; }

 private:
  enum class Side { Left = -1, Right = 1 };

  Button& addCornerButton(const ButtonLook& look, Side side);

  TitlePanel& titlePanel_;
  NodeRef<Button> backBtn_;
  Button* closeBtn_ = nullptr;
};

// A field with a title strip, the middle of which lies 35 above the node's position.
class Window : public NodeOf<Window> {
 public:
  Window(Engine& engine, Size size, std::string title = "");

  void setTitle(std::string text) { label_->setText(std::move(text)); }

 private:
  Text* label_;
};

// In the window's top right corner, for a parent that stands at the window's origin.
class CloseButtonA : public NodeOf<CloseButtonA, Button> {
 public:
  CloseButtonA(Engine& engine, std::function<void()> handler);
};

// A ribbon.
class Streamer : public NodeOf<Streamer> {
 public:
  Streamer(Engine& engine, double width);
};

}  // namespace zumel
