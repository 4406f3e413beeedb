// File > "Copy Files to &Diskette".

#include "core/diskette_copy.h"
#include "ui/main_window.h"
#include "ui/window_commands.h"

namespace swissdraw::ui {

void addDisketteCopyCommands(MainWindow& main) {
    main.setCommand(QStringLiteral("fileCopyToDiskette"),
                    [&main] { copyFilesToDiskette(main.tournament(), main.host()); });
}

}  // namespace swissdraw::ui
