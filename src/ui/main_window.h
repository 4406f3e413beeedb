#pragma once
// The main window h1: the frame of the multiple-document interface with the menu bar through which
// every function is reached, and the owner of the child windows.

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>

#include "host/host.h"
#include "model/tournament.h"

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace swissdraw::ui {

class FormWindow;

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    MainWindow(Tournament& tournament, Host& host);
    ~MainWindow() override;

    Tournament& tournament() { return tournament_; }
    Host& host() { return host_; }
    QMdiArea* workspace() const { return workspace_; }

    // Puts a form into a child window sized from its twips, centred in the workspace unless the
    // form gives its position, shows it and makes it the active child.
    QMdiSubWindow* showForm(FormWindow* form);
    // Shows a loaded but hidden form again and makes it the active child.
    void reveal(FormWindow* form);
    // The loaded form of that name, or nothing.
    FormWindow* form(const QString& formName) const;
    template <class T>
    T* form() const {
        for (FormWindow* f : forms()) {
            if (auto* typed = qobject_cast<T*>(f)) {
                return typed;
            }
        }
        return nullptr;
    }
    std::vector<FormWindow*> forms() const;
    void closeForm(const QString& formName);
    // Closes every child window; each form's own close handling runs.
    void closeAllForms();

    // ShowStatus: the status panel opened or refreshed.
    void showStatus();
    void hideStatus();
    // The status panel's lines brought up to date, wherever it is loaded (shown or hidden).
    void followStatus();
    // A form that hid the status panel has closed: the panel comes back, unless every window is
    // being closed.
    void formLeft();
    // The selection window shown (opened if needed) and refilled.
    void showSelection();
    void hideSelection();
    // After a tournament has started: its menu options applied, the panel shown, the selection
    // closed.
    void tournamentStarted();
    // Enables the eight commands a tournament can disable as Tournament::menus says.
    void applyMenuState();
    // The caption: title, date and time with the given runs of spaces between.
    void showClock(int spacesBeforeDate, int spacesBeforeTime);

    QAction* command(const QString& objectName) const;
    // Gives a menu command its handler and enables it; commands without one stay disabled.
    void setCommand(const QString& objectName, std::function<void()> handler);
    // Shows the loaded form of that class again, or loads it with `make`.
    template <class T, class Make>
    T* showOrReveal(Make make) {
        if (T* open = form<T>()) {
            reveal(open);
            return open;
        }
        T* made = make();
        showForm(made);
        return made;
    }
    // Closes the match program views, which would show an old pairing or seating.
    void closeMatchProgramViews();

  signals:
    // A round is being drawn anew: the windows that re-pair or re-seat the old one close.
    void matchProgramReplaced();

  protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildMenus();
    QAction* addCommand(QMenu* menu, const char* caption, const char* name);
    void fillWindowList();
    void subWindowActivated(QMdiSubWindow* sub);

    void exitTournament();

    Tournament& tournament_;
    Host& host_;
    QMdiArea* workspace_;
    QMenu* fileMenu_ = nullptr;
    QAction* windowListSeparator_ = nullptr;
    std::vector<QAction*> windowListActions_;
    std::map<QString, QAction*> commands_;
    // The commands whose windows exist; the others stay disabled.
    std::map<QAction*, bool> implemented_;
    QPointer<QMdiSubWindow> lastActive_;
    bool leaving_ = false;
    bool closingAll_ = false;
};

}  // namespace swissdraw::ui
