/*
 * Runs the main window: it places forms in child windows, finds them again by class or object
 * name, and carries the program through starting, leaving and closing a tournament. A form goes in
 * through showForm and stays loaded while hidden; closing it deletes its child window, after which
 * the lookups no longer find it. The flags leaving_ and closingAll_ keep the status panel from
 * coming back while windows are being shut down, so they must be set before the forms close.
 */
#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScrollBar>

#include "core/exit_question.h"
#include "core/lifecycle.h"
#include "core/status.h"
#include "ui/form_window.h"
#include "ui/qt_text.h"
#include "ui/selection_window.h"
#include "ui/status_window.h"
#include "ui/window_commands.h"

namespace swissdraw::ui {

MainWindow::MainWindow(Tournament& tournament, Host& host)
    : tournament_(tournament), host_(host), workspace_(new QMdiArea(this)) {
    setObjectName(QStringLiteral("h1"));
    setWindowTitle(QStringLiteral("Pelorin Swiss-Draw"));
    workspace_->setObjectName(QStringLiteral("workspace"));
    setCentralWidget(workspace_);
    connect(workspace_, &QMdiArea::subWindowActivated, this, &MainWindow::subWindowActivated);
    // The order matters: the menus create the actions, and addWindowCommands then attaches
    // handlers to them by name.
    buildMenus();
    addWindowCommands(*this);
    startUp(tournament_);
    // The first activation's caption, there from the start whichever child window is active then.
    showClock(3, 10);
}

MainWindow::~MainWindow() {
    // The forms refer to this window: let them go before it.
    leaving_ = true;
    // subWindowList returns a list of its own, so deleting the windows does not disturb the loop.
    // With leaving_ set, formLeft and subWindowActivated ignore whatever the deletions trigger.
    for (QMdiSubWindow* sub : workspace_->subWindowList()) {
        delete sub;
    }
}

QMdiSubWindow* MainWindow::showForm(FormWindow* form) {
    Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    switch (form->border()) {
        case Border::Fixed:
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            break;
        case Border::FixedNoControl:
            break;
        case Border::Sizable:
            // Assigns the flags instead of adding to them: without the customize hint the child
            // window gets Qt's standard frame and buttons.
            flags = Qt::SubWindow;
            break;
        case Border::SizableNoMaximise:
            flags |=
                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint;
            break;
    }
    auto* sub = workspace_->addSubWindow(form, flags);
    // Closing destroys the child window together with the form inside it, so a later showOrReveal
    // builds a fresh form. Hiding does not, and such a form is shown again by reveal.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowTitle(form->windowTitle());
    connect(form, &QWidget::windowTitleChanged, sub, &QWidget::setWindowTitle);
    // The form's own size, grown where this platform's fonts need more room than it gives.
    const QSize size = form->formSize().isValid()
                           ? form->formSize().expandedTo(sub->minimumSizeHint())
                           : sub->sizeHint();
    sub->resize(size);
    if (form->border() == Border::Fixed || form->border() == Border::FixedNoControl) {
        sub->setFixedSize(size);
    }
    // A form larger than the workspace would get a negative centre position, which would put its
    // title bar out of reach. An area 800 wide and a form 1000 wide give -100, which becomes 0. A
    // position given by the form itself is used unchanged, separately for left and top.
    const QSize area = workspace_->viewport()->size();
    const QPoint centred((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
    sub->move(form->formLeft().value_or(std::max(0, centred.x())),
              form->formTop().value_or(std::max(0, centred.y())));
    sub->show();
    workspace_->setActiveSubWindow(sub);
    return sub;
}

void MainWindow::reveal(FormWindow* form) {
    QMdiSubWindow* sub = form->subWindow();
    sub->show();
    workspace_->setActiveSubWindow(sub);
}

std::vector<FormWindow*> MainWindow::forms() const {
    std::vector<FormWindow*> list;
    for (QMdiSubWindow* sub : workspace_->subWindowList()) {
        if (auto* f = qobject_cast<FormWindow*>(sub->widget())) {
            list.push_back(f);
        }
    }
    return list;
}

FormWindow* MainWindow::form(const QString& formName) const {
    for (FormWindow* f : forms()) {
        if (f->objectName() == formName) {
            return f;
        }
    }
    return nullptr;
}

void MainWindow::closeForm(const QString& formName) {
    if (FormWindow* f = form(formName)) {
        f->closeForm();
    }
}

// The forms are collected once before the first is closed. While closingAll_ is set, formLeft does
// not reopen the status panel between two closings.
void MainWindow::closeAllForms() {
    closingAll_ = true;
    for (FormWindow* f : forms()) {
        f->closeForm();
    }
    closingAll_ = false;
}

void MainWindow::showStatus() {
    refreshStatus(tournament_);
    auto* status = form<StatusWindow>();
    if (!status) {
        status = new StatusWindow(*this);
        showForm(status);
    } else if (!status->subWindow()->isVisible()) {
        reveal(status);
    }
    status->showLines(statusLines(tournament_));
    host_.processEvents();
}

// Unlike showStatus, this neither opens nor reveals the panel, nor does it call refreshStatus; it
// only hands new lines to a panel that is already loaded.
void MainWindow::followStatus() {
    if (auto* status = form<StatusWindow>(); status && tournament_.tournamentLoaded) {
        status->showLines(statusLines(tournament_));
    }
}

void MainWindow::formLeft() {
    if (!closingAll_ && !leaving_ && tournament_.tournamentLoaded) {
        showStatus();
    }
}

void MainWindow::hideStatus() {
    if (auto* status = form<StatusWindow>()) {
        status->hideForm();
    }
}

void MainWindow::showSelection() {
    if (auto* selection = form<SelectionWindow>()) {
        reveal(selection);
        // Called directly because subWindowActivated skips a window equal to lastActive_, so
        // showing the selection again might otherwise leave its old contents.
        selection->activated();
        return;
    }
    showForm(new SelectionWindow(*this));
}

void MainWindow::hideSelection() {
    if (auto* selection = form<SelectionWindow>()) {
        selection->hideForm();
    }
}

void MainWindow::tournamentStarted() {
    applyMenuState();
    showStatus();
    closeForm(QStringLiteral("hovedmenu"));
}

void MainWindow::showClock(int spacesBeforeDate, int spacesBeforeTime) {
    setWindowTitle(QString::fromLatin1(kProgramTitle) + QString(spacesBeforeDate, ' ') +
                   fromAnsi(host_.currentDate()) + QString(spacesBeforeTime, ' ') +
                   fromAnsi(host_.currentTime()));
}

QAction* MainWindow::command(const QString& objectName) const {
    const auto it = commands_.find(objectName);
    return it == commands_.end() ? nullptr : it->second;
}

void MainWindow::changeEvent(QEvent* event) {
    // Refreshes the date and time in the caption when the program comes to the front with no child
    // window active.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() &&
        !workspace_->activeSubWindow()) {
        showClock(3, 10);
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!leaving_) {
        // Closed by the frame's button: keep what was entered, as "E&xit Tournament" does.
        leaving_ = true;
        // leaving_ is already set here, so closing the forms does not bring up the status panel.
        // If saving fails the flag is cleared again, which lets the next attempt to close save
        // once more.
        closeAllForms();
        Hourglass busy(host_);
        if (!saveTournament(tournament_, host_)) {
            // The message has been shown; the program stays so nothing entered is lost.
            leaving_ = false;
            event->ignore();
            return;
        }
    }
    event->accept();
}

void MainWindow::subWindowActivated(QMdiSubWindow* sub) {
    // Qt sends null when no child is active. That leaves lastActive_ unchanged, so the same child
    // becoming active again is not told twice. lastActive_ is a guarded pointer and clears itself
    // when its window is deleted.
    if (!sub || sub == lastActive_ || leaving_) {
        return;
    }
    lastActive_ = sub;
    if (auto* f = qobject_cast<FormWindow*>(sub->widget())) {
        f->activated();
    }
}

// The question comes first, then the forms close so that they have finished before leaveTournament
// runs. The inner block ends the hourglass before that call, which may show a message.
void MainWindow::exitTournament() {
    const ExitChoice choice = askExitTournament(host_);
    {
        Hourglass busy(host_);
        closeAllForms();
    }
    if (!leaveTournament(tournament_, host_, choice)) {
        return;  // the message has been shown; the tournament stays loaded
    }
    if (choice == ExitChoice::EndProgram) {
        // Set before close() so that closeEvent accepts at once and does not save a second time.
        leaving_ = true;
        close();
        return;
    }
    applyMenuState();
    showSelection();
}

void MainWindow::closeMatchProgramViews() {
    closeForm(QStringLiteral("frmM1"));
    closeForm(QStringLiteral("frmM2"));
}

}  // namespace swissdraw::ui
