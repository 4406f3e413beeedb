#pragma once
// The desktop program's Host: message boxes, input boxes, beep, the hourglass pointer, pending
// events, the locale's clock and the installation's directories.

#include <QFont>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "host/host.h"
#include "host/random_source.h"
#include "platform/settings.h"

class QPrinter;

namespace swissdraw::ui {

class QtHost : public Host {
  public:
    explicit QtHost(Settings settings);

    // The window the boxes are centred on.
    void setDialogParent(QWidget* parent) { parent_ = parent; }

    Answer message(const Message& m) override;
    std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                     const std::string& defaultText) override;
    void beep() override;
    void beginBusy() override;
    void endBusy() override;
    void processEvents() override;
    std::string currentDate() override;
    std::string currentTime() override;
    void randomize() override;
    int random(int n) override { return random_.random(n); }
    std::string dataDirectory() override { return settings_.dataDirectory; }
    std::string disketteDirectory() override { return settings_.disketteDirectory; }
    std::string organiserName() override;
    void endProgram() override;
    // The font dialog (fixed-pitch fonts, preset to Courier 10), the page setup when the printer is
    // in landscape and, when the preview is skipped, the print dialog. The job shows the preview,
    // whose print button leads to the print dialog, and prints on the printer.
    std::unique_ptr<PrintJob> preparePrinter() override;

    bool endRequested() const { return endRequested_; }
    // The printer the reports go to; it keeps the user's choices from one print to the next.
    QPrinter& printer();

  private:
    void printRecorded(const Pages& pages, const QFont& font);

    Settings settings_;
    QPointer<QWidget> parent_;
    RandomSource random_;
    bool endRequested_ = false;
    std::shared_ptr<QPrinter> printer_;
};

}  // namespace swissdraw::ui
