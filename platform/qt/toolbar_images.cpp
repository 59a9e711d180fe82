#include "platform/qt/toolbar_images.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

namespace tv::qt {
namespace {

constexpr double kPi = 3.14159265358979323846;
const QColor kInk(40, 40, 40);
const QColor kPaper(255, 255, 255);
const QColor kBlue(30, 90, 190);
const QColor kGreen(20, 140, 40);
const QColor kRed(200, 30, 30);
const QColor kYellow(240, 190, 30);
const QColor kGrey(140, 140, 150);

void Page(QPainter& p, const QColor& fill = kPaper) {
  QPolygonF sheet({{3.5, 1.5}, {10.5, 1.5}, {13.5, 4.5}, {13.5, 14.5}, {3.5, 14.5}});
  p.setPen(QPen(kInk, 1));
  p.setBrush(fill);
  p.drawPolygon(sheet);
  p.drawPolyline(QPolygonF({{10.5, 1.5}, {10.5, 4.5}, {13.5, 4.5}}));
}

void Star(QPainter& p, QPointF c, double r) {  // "new"
  QPainterPath path;
  for (int k = 0; k < 10; ++k) {
    double rr = (k % 2) ? r * 0.45 : r;
    double a = -kPi / 2 + k * kPi / 5;
    QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
    k ? path.lineTo(pt) : path.moveTo(pt);
  }
  path.closeSubpath();
  p.setPen(QPen(QColor(150, 100, 0), 0.8));
  p.setBrush(kYellow);
  p.drawPath(path);
}

void Building(QPainter& p, QRectF r) {  // an employer
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(120, 150, 190));
  p.drawRect(r);
  p.setPen(Qt::NoPen);
  p.setBrush(kPaper);
  for (double y = r.top() + 2; y < r.bottom() - 3; y += 3)
    for (double x = r.left() + 2; x < r.right() - 1; x += 3) p.drawRect(QRectF(x, y, 1.5, 1.5));
}

void Person(QPainter& p, QPointF head, double scale, const QColor& shirt) {  // a worker
  p.setPen(QPen(kInk, 0.8));
  p.setBrush(QColor(240, 200, 160));
  p.drawEllipse(head, 2.4 * scale, 2.4 * scale);
  p.setBrush(shirt);
  QRectF body(head.x() - 4 * scale, head.y() + 3 * scale, 8 * scale, 6 * scale);
  p.drawRoundedRect(body, 3 * scale, 3 * scale);
}

void Lines(QPainter& p, double from, double to, double left = 5.5, double right = 11.5) {
  p.setPen(QPen(kGrey, 1));
  for (double y = from; y <= to; y += 2) p.drawLine(QPointF(left, y), QPointF(right, y));
}

void Draw(QPainter& p, int index) {
  switch (index) {
    case 1: {  // open (folder)
      p.setPen(QPen(QColor(150, 100, 0), 1));
      p.setBrush(QColor(230, 180, 60));
      p.drawPolygon(
          QPolygonF({{1.5, 3.5}, {6.5, 3.5}, {7.5, 5.5}, {13.5, 5.5}, {13.5, 13.5}, {1.5, 13.5}}));
      p.setBrush(kYellow);
      p.drawPolygon(QPolygonF({{3.5, 7.5}, {15.5, 7.5}, {13.5, 13.5}, {1.5, 13.5}}));
      break;
    }
    case 2: {  // select employer (building with a check mark)
      Building(p, QRectF(1.5, 3.5, 8, 11));
      p.setPen(QPen(kGreen, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPolyline(QPolygonF({{8.5, 9.5}, {11, 12.5}, {15, 5.5}}));
      break;
    }
    case 3:  // new employer
      Building(p, QRectF(2.5, 4.5, 9, 10));
      Star(p, QPointF(12, 4), 3.8);
      break;
    case 4:  // new worker
      Person(p, QPointF(6.5, 5), 1.0, kBlue);
      Star(p, QPointF(12, 4), 3.8);
      break;
    case 5:  // dependants: an adult and a child
      Person(p, QPointF(5.5, 4), 1.0, kBlue);
      Person(p, QPointF(11.5, 8), 0.7, kGreen);
      break;
    case 6: {  // salary receipt: a page with a money sign
      Page(p);
      QFont f;
      f.setPixelSize(10);
      f.setBold(true);
      p.setFont(f);
      p.setPen(kGreen);
      p.drawText(QRectF(3, 3, 11, 11), Qt::AlignCenter, QStringLiteral("$"));
      break;
    }
    case 7: {  // vacation: sun over the sea
      p.setPen(QPen(QColor(230, 140, 0), 1));
      for (int k = 0; k < 8; ++k) {
        double a = k * kPi / 4;
        p.drawLine(QPointF(8 + 4.5 * std::cos(a), 6 + 4.5 * std::sin(a)),
                   QPointF(8 + 6.5 * std::cos(a), 6 + 6.5 * std::sin(a)));
      }
      p.setBrush(kYellow);
      p.drawEllipse(QPointF(8, 6), 3.5, 3.5);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(40, 130, 220));
      p.drawRect(QRectF(0, 12, 16, 4));
      break;
    }
    case 8:  // termination: a page crossed out
      Page(p);
      p.setPen(QPen(kRed, 2.2, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(5, 6), QPointF(12, 13));
      p.drawLine(QPointF(12, 6), QPointF(5, 13));
      break;
    case 9:  // SEFIP: a file sent away (page with an arrow up)
      Page(p, QColor(225, 240, 255));
      p.setPen(QPen(kBlue, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
      p.drawLine(QPointF(8.5, 13), QPointF(8.5, 6.5));
      p.setPen(Qt::NoPen);
      p.setBrush(kBlue);
      p.drawPolygon(QPolygonF({{4.5, 8}, {8.5, 3.5}, {12.5, 8}}));
      break;
    case 10: {  // eSocial: the globe
      p.setPen(QPen(kBlue, 1));
      p.setBrush(QColor(190, 225, 255));
      p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QPointF(8, 8), 3, 6.5);
      p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
      p.drawLine(QPointF(8, 1.5), QPointF(8, 14.5));
      break;
    }
    case 11:  // GPS: a payment slip with a bar code
      p.setPen(QPen(kInk, 1));
      p.setBrush(QColor(255, 250, 220));
      p.drawRect(QRectF(0.5, 3.5, 15, 9));
      p.setPen(QPen(kInk, 1));
      for (int x : {2, 3, 5, 7, 8, 10, 12, 13})
        p.drawLine(QPointF(x + 0.5, 7), QPointF(x + 0.5, 11));
      p.setPen(QPen(kGrey, 1));
      p.drawLine(QPointF(2, 5.5), QPointF(9, 5.5));
      break;
    case 12: {  // tax returns (IRRF, PIS): a calculator
      p.setPen(QPen(kInk, 1));
      p.setBrush(QColor(90, 90, 100));
      p.drawRoundedRect(QRectF(2.5, 0.5, 11, 15), 1.5, 1.5);
      p.setBrush(QColor(190, 230, 190));
      p.drawRect(QRectF(4.5, 2.5, 7, 3));
      p.setPen(Qt::NoPen);
      p.setBrush(kPaper);
      for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) p.drawRect(QRectF(4.5 + c * 2.5, 7.5 + r * 2.5, 1.7, 1.7));
      break;
    }
    case 13:  // printer
      p.setPen(QPen(kInk, 1));
      p.setBrush(kPaper);
      p.drawRect(QRectF(4.5, 1.5, 7, 5));
      p.setBrush(kGrey);
      p.drawRect(QRectF(1.5, 6.5, 13, 6));
      p.setBrush(kPaper);
      p.drawRect(QRectF(4.5, 10.5, 7, 4));
      break;
    case 14: {  // payroll: a sheet with a grid
      p.setPen(QPen(kInk, 1));
      p.setBrush(kPaper);
      p.drawRect(QRectF(1.5, 2.5, 13, 11));
      p.setBrush(QColor(120, 170, 120));
      p.drawRect(QRectF(1.5, 2.5, 13, 3));
      p.setPen(QPen(kGrey, 1));
      for (double y : {8.5, 11.5}) p.drawLine(QPointF(2, y), QPointF(14, y));
      for (double x : {5.5, 9.5}) p.drawLine(QPointF(x, 6), QPointF(x, 13));
      break;
    }
    case 15:  // calendar
      p.setPen(QPen(kInk, 1));
      p.setBrush(kPaper);
      p.drawRect(QRectF(1.5, 2.5, 13, 12));
      p.setBrush(kRed);
      p.drawRect(QRectF(1.5, 2.5, 13, 3));
      p.setPen(Qt::NoPen);
      p.setBrush(kGrey);
      for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) p.drawRect(QRectF(3 + c * 3, 7 + r * 2.5, 1.6, 1.4));
      break;
    case 16:  // backup: a diskette
      p.setPen(QPen(kInk, 1));
      p.setBrush(kBlue);
      p.drawPolygon(QPolygonF({{1.5, 1.5}, {12.5, 1.5}, {14.5, 3.5}, {14.5, 14.5}, {1.5, 14.5}}));
      p.setBrush(QColor(210, 210, 215));
      p.drawRect(QRectF(4.5, 1.5, 7, 5));
      p.setBrush(kPaper);
      p.drawRect(QRectF(3.5, 9.5, 9, 5));
      break;
    case 17: {  // help
      p.setPen(QPen(kBlue.darker(130), 1));
      p.setBrush(kBlue);
      p.drawEllipse(QPointF(8, 8), 7, 7);
      QFont f;
      f.setPixelSize(12);
      f.setBold(true);
      p.setFont(f);
      p.setPen(kPaper);
      p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
      break;
    }
    case 18:  // exit: a door and an arrow leaving it
      p.setPen(QPen(kInk, 1));
      p.setBrush(QColor(160, 100, 50));
      p.drawRect(QRectF(1.5, 1.5, 8, 13));
      p.setBrush(kYellow);
      p.drawEllipse(QPointF(7.5, 8.5), 0.9, 0.9);
      p.setPen(QPen(kRed, 2, Qt::SolidLine, Qt::FlatCap));
      p.drawLine(QPointF(8, 8), QPointF(12.5, 8));
      p.setPen(Qt::NoPen);
      p.setBrush(kRed);
      p.drawPolygon(QPolygonF({{12, 4.5}, {15.5, 8}, {12, 11.5}}));
      break;
    default:  // 0: a blank page
      Page(p);
      Lines(p, 7.5, 11.5);
      break;
  }
}

}  // namespace

QImage ToolbarImage(int index) {
  QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Draw(p, index >= 0 && index < kToolbarImageCount ? index : 0);
  return image;
}

QIcon ToolbarIcon(int index) { return QIcon(QPixmap::fromImage(ToolbarImage(index))); }

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 32, 48}) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 16.0, size / 16.0);
    p.setPen(QPen(QColor(10, 90, 60), 1));
    p.setBrush(QColor(20, 150, 100));
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    QFont f;
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("T"));
    p.end();
    icon.addPixmap(pm);
  }
  return icon;
}

}  // namespace tv::qt
