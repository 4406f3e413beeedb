#pragma once
// A QR code of a text (the published pages' address) as a black-and-white image, one pixel a
// module with the quiet zone around it; scale it without smoothing.

#include <QImage>
#include <QString>

namespace swissdraw::ui {

// A null image when the text cannot be encoded.
QImage qrCodeImage(const QString& text);

}  // namespace swissdraw::ui
