#pragma once
// One sheet for the tables: the tournament's name, the QR code of the served pages' address as
// large as the sheet allows, and the address written out for those who type it.

#include <QRect>
#include <QString>

class QPainter;

namespace swissdraw::ui {

void paintQrSheet(QPainter& painter, const QRect& page, const QString& title,
                  const QString& address);

}  // namespace swissdraw::ui
