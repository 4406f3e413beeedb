/*
 * Paints one sheet from top to bottom: title, subtitle, QR code and written address, all placed in
 * steps of a sixteenth of the page height.
 */
#include "ui/qr_sheet.h"

#include <QPainter>

#include "ui/qr_code.h"

namespace swissdraw::ui {

void paintQrSheet(QPainter& painter, const QRect& page, const QString& title,
                  const QString& address) {
    // On a page 1600 high a line is 100: the title takes 0 to 200, the subtitle 200 to 400, and
    // the code starts at 400 with at most 800 of height, which leaves room for the address below.
    const int line = page.height() / 16;
    QFont font = painter.font();
    font.setPixelSize(std::max(8, line * 2 / 3));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QRect top(page.left(), page.top(), page.width(), line * 2);
    painter.drawText(top, Qt::AlignCenter | Qt::TextWordWrap, title);
    painter.drawText(top.translated(0, line * 2), Qt::AlignCenter,
                     QStringLiteral("Pairings, results and standings"));

    const QImage code = qrCodeImage(address);
    const int room = std::min(page.width() * 4 / 5, page.height() - line * 8);
    if (!code.isNull() && room > 0) {
        // Whole pixels a module, so every module prints the same size.
        const int side = room / code.width() * code.width();
        const QRect at(page.left() + (page.width() - side) / 2, page.top() + line * 4, side, side);
        painter.drawImage(at, code);
        font.setBold(false);
        painter.setFont(font);
        painter.drawText(QRect(page.left(), at.bottom() + line, page.width(), line * 2),
                         Qt::AlignCenter, address);
    }
}

}  // namespace swissdraw::ui
