#include "platform/qt/QtCardPrinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>
#include <memory>
#include <qrencode.h>

namespace {

constexpr int Dpi = 300;
constexpr double CardWidthMm = 85.6;
constexpr double CardHeightMm = 54;
constexpr double PaddingMm = 3;
constexpr double CutMarkGapMm = 2;
constexpr double CutMarkLengthMm = 5;
constexpr double QrSideMm = 38;

double Px(double mm) {
    return mm * Dpi / 25.4;
}

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// Without shaping Qt joins no "ffl" into one ligature glyph, which a PDF reader would copy or read
// aloud as a sign rather than as the letters of a drug's or an illness's name.
QFont CardFont(double pointSize, bool isBold) {
    QFont font("DejaVu Sans");
    font.setPointSizeF(pointSize);
    font.setBold(isBold);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// Cut marks at the four corners, outside the card so that none is left on it after cutting.
void DrawCutMarks(QPainter& painter, const QRectF& card) {
    painter.setPen(QPen(Qt::black, Px(0.2)));
    const double gap = Px(CutMarkGapMm);
    const double length = Px(CutMarkLengthMm);
    for (const double x : {card.left(), card.right()}) {
        for (const double y : {card.top(), card.bottom()}) {
            const double outX = x == card.left() ? -1 : 1;
            const double outY = y == card.top() ? -1 : 1;
            painter.drawLine(QPointF(x + outX * gap, y), QPointF(x + outX * (gap + length), y));
            painter.drawLine(QPointF(x, y + outY * gap), QPointF(x, y + outY * (gap + length)));
        }
    }
}

// Whether lines of a side may wrap: a long list of allergies may, a phone number must stay whole.
enum class Wrap { Words, Never };

// The lines as "Caption: value" in the largest font from `pointSize` down that lets them fit `area`.
void DrawLines(QPainter& painter, const QRectF& area, const std::vector<CardLine>& lines, double pointSize,
               Wrap wrap) {
    QString text;
    for (const auto& line : lines) {
        if (!text.isEmpty())
            text += "\n";
        text += line.caption.empty() ? Text(line.value) : Text(line.caption) + ": " + Text(line.value);
    }
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const auto fits = [&] {
        const QRectF wrapped = painter.boundingRect(area, flags, text);
        const QRectF unwrapped = painter.boundingRect(area, Qt::AlignLeft | Qt::AlignTop, text);
        return wrapped.height() <= area.height() &&
               (wrap == Wrap::Words || unwrapped.width() <= area.width());
    };
    for (; pointSize > 4; pointSize -= 0.5) {
        painter.setFont(CardFont(pointSize, false));
        if (fits())
            break;
    }
    painter.setPen(Qt::black);
    painter.drawText(area, flags, text);
}

double DrawHeading(QPainter& painter, const QRectF& area, const std::string& heading, double pointSize) {
    painter.setFont(CardFont(pointSize, true));
    painter.setPen(QColor(180, 0, 0));
    const QRectF used = painter.boundingRect(area, Qt::AlignLeft | Qt::AlignTop, Text(heading));
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop, Text(heading));
    return used.height();
}

using QrCode = std::unique_ptr<QRcode, decltype(&QRcode_free)>;

// The text as bytes behind the ECI header of UTF-8, so that readers do not guess another charset for
// the umlauts. None when the code cannot hold that much.
QrCode EncodeQr(const std::string& text) {
    const std::unique_ptr<QRinput, decltype(&QRinput_free)> input(QRinput_new2(0, QR_ECLEVEL_M),
                                                                  &QRinput_free);
    constexpr unsigned Utf8Eci = 26;
    if (!input || QRinput_appendECIheader(input.get(), Utf8Eci) != 0 ||
        QRinput_append(input.get(), QR_MODE_8, static_cast<int>(text.size()),
                       reinterpret_cast<const unsigned char*>(text.data())) != 0)
        return {nullptr, &QRcode_free};
    return {QRcode_encodeInput(input.get()), &QRcode_free};
}

// The code's modules as black squares filling `area`, a square.
void DrawQrCode(QPainter& painter, const QRectF& area, const QRcode& code) {
    const double module = area.width() / code.width;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (int row = 0; row < code.width; ++row)
        for (int column = 0; column < code.width; ++column)
            if (code.data[row * code.width + column] & 1)
                painter.drawRect(
                    QRectF(area.left() + column * module, area.top() + row * module, module, module));
}

} // namespace

std::string QtCardPrinter::DocumentsPath() {
    const auto documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).filePath("Notfallkarte.pdf").toStdString();
}

bool QtCardPrinter::Print(const CardDocument& card, const std::string& path, std::string& error) {
    const auto code = EncodeQr(card.qrText);
    if (!code) {
        error = "the QR code cannot hold this much text";
        return false;
    }
    const auto target = QString::fromStdString(path);
    if (!QFileInfo(target).absoluteDir().exists()) {
        error = "no folder " + QFileInfo(target).absolutePath().toStdString();
        return false;
    }
    // Written beside the target and renamed over it, so that a failed print leaves no half file.
    const auto partial = target + ".part";
    {
        // The card holds medical data: readable by the user alone, also when a crash left a partial file.
        QFile::remove(partial);
        QFile file(partial);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate,
                       QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            error = "cannot write " + path;
            return false;
        }
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(Dpi);
        writer.setTitle(Text(card.title));
        writer.setCreator("Kavelin");
        QPainter painter;
        if (!painter.begin(&writer)) {
            error = "cannot write " + path;
            QFile::remove(partial);
            return false;
        }
        const QRectF front(Px(62.2), Px(40), Px(CardWidthMm), Px(CardHeightMm));
        const QRectF back = front.translated(0, Px(CardHeightMm + 20));
        const double padding = Px(PaddingMm);

        for (const auto& side : {front, back}) {
            painter.setPen(QPen(QColor(200, 200, 200), Px(0.1)));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(side);
            DrawCutMarks(painter, side);
        }

        const auto frontInner = front.adjusted(padding, padding, -padding, -padding);
        const double titleHeight = DrawHeading(painter, frontInner, card.title, 13);
        DrawLines(painter, frontInner.adjusted(0, titleHeight + Px(1), 0, 0), card.front, 11, Wrap::Words);

        // Modules of half a millimetre and more are still read by a phone camera at arm's length.
        const double qrSide = Px(QrSideMm);
        const QRectF qrArea(back.right() - padding - qrSide, back.center().y() - qrSide / 2, qrSide, qrSide);
        DrawQrCode(painter, qrArea, *code);
        const QRectF backInner(back.left() + padding, back.top() + padding,
                               qrArea.left() - back.left() - 2 * padding, back.height() - 2 * padding);
        const double headingHeight = DrawHeading(painter, backInner, card.backHeading, 13);
        const auto backLines = card.back.empty() ? std::vector<CardLine>{{"", card.backEmpty}} : card.back;
        DrawLines(painter, backInner.adjusted(0, headingHeight + Px(1), 0, 0), backLines, 11, Wrap::Never);
        if (!painter.end()) {
            error = "cannot write " + path;
            QFile::remove(partial);
            return false;
        }
    }
    QFile::remove(target);
    if (!QFile::rename(partial, target)) {
        error = "cannot write " + path;
        QFile::remove(partial);
        return false;
    }
    return true;
}
