#pragma once
// Click, double-click and right-button hooks for controls that have no such signal of their own
// (text boxes, picture boxes, the viewport of a list).

#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>
#include <functional>

namespace swissdraw::ui {

class MouseHook : public QObject {
  public:
    MouseHook(QWidget* target, QEvent::Type type, Qt::MouseButton button,
              std::function<void()> handler)
        : QObject(target), type_(type), button_(button), handler_(std::move(handler)) {
        target->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type_ && static_cast<QMouseEvent*>(event)->button() == button_ &&
            (type_ != QEvent::MouseButtonRelease ||
             static_cast<QWidget*>(parent())->rect().contains(
                 static_cast<QMouseEvent*>(event)->position().toPoint()))) {
            handler_();
        }
        return false;
    }

  private:
    QEvent::Type type_;
    Qt::MouseButton button_;
    std::function<void()> handler_;
};

// A left click (button released over the control).
inline void onClick(QWidget* w, std::function<void()> handler) {
    new MouseHook(w, QEvent::MouseButtonRelease, Qt::LeftButton, std::move(handler));
}
inline void onDoubleClick(QWidget* w, std::function<void()> handler) {
    new MouseHook(w, QEvent::MouseButtonDblClick, Qt::LeftButton, std::move(handler));
}
inline void onRightPress(QWidget* w, std::function<void()> handler) {
    new MouseHook(w, QEvent::MouseButtonPress, Qt::RightButton, std::move(handler));
}

}  // namespace swissdraw::ui
