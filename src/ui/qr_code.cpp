/*
 * Turns a text into a QR code picture with libqrencode, leaving a white margin on every side of
 * the modules.
 */
#include "ui/qr_code.h"

#include <qrencode.h>

namespace swissdraw::ui {
namespace {

constexpr int kQuietZone = 4;  // modules of white around the code, as readers need

}  // namespace

QImage qrCodeImage(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    // Version 0 lets the library pick the smallest symbol that fits; the final 1 keeps upper and
    // lower case apart.
    QRcode* code = QRcode_encodeString(bytes.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
    if (!code) {
        return {};
    }
    const int width = code->width;
    QImage image(width + 2 * kQuietZone, width + 2 * kQuietZone, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < width; ++y) {
        for (int x = 0; x < width; ++x) {
            // Only the lowest bit of each byte tells black from white.
            if (code->data[y * width + x] & 1) {
                image.setPixel(x + kQuietZone, y + kQuietZone, qRgb(0, 0, 0));
            }
        }
    }
    QRcode_free(code);
    return image;
}

}  // namespace swissdraw::ui
