#include "platform/qt/QtCardPrinter.h"

#include "platform/qt/CardFlow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>
#include <QTextOption>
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
// The sides on an A4 page, two a row and five rows, edge to edge so that one cut parts two of them: the
// front and the back first, side by side, then the continuation cards.
constexpr int SidesPerRow = 2;
constexpr int SidesPerPage = 10;
constexpr double PageMarginXMm = (210 - SidesPerRow * CardWidthMm) / 2;
constexpr double PageMarginYMm = (297 - SidesPerPage / SidesPerRow * CardHeightMm) / 2;
constexpr double CardHeadingPointSize = 12;
constexpr double ContinuationHeadingPointSize = 8;

double Px(double mm) {
    return mm * Dpi / 25.4;
}

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// Cut marks in the margins at both ends of every line between and around the sides of a page, so that
// none is left on a card after cutting.
void DrawCutMarks(QPainter& painter) {
    painter.setPen(QPen(Qt::black, Px(0.2)));
    const double gap = Px(CutMarkGapMm);
    const double length = Px(CutMarkLengthMm);
    const QRectF grid(Px(PageMarginXMm), Px(PageMarginYMm), Px(SidesPerRow * CardWidthMm),
                      Px(SidesPerPage / SidesPerRow * CardHeightMm));
    for (int column = 0; column <= SidesPerRow; ++column) {
        const double x = grid.left() + column * Px(CardWidthMm);
        painter.drawLine(QPointF(x, grid.top() - gap), QPointF(x, grid.top() - gap - length));
        painter.drawLine(QPointF(x, grid.bottom() + gap), QPointF(x, grid.bottom() + gap + length));
    }
    for (int row = 0; row <= SidesPerPage / SidesPerRow; ++row) {
        const double y = grid.top() + row * Px(CardHeightMm);
        painter.drawLine(QPointF(grid.left() - gap, y), QPointF(grid.left() - gap - length, y));
        painter.drawLine(QPointF(grid.right() + gap, y), QPointF(grid.right() + gap + length, y));
    }
}

QTextOption ParagraphOption() {
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    // Between words, and inside a word only where one is wider than the side.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

double HeadingHeight(QPainter& painter, double width, const QString& heading, double pointSize) {
    painter.setFont(CardFont(pointSize, true));
    return painter.boundingRect(QRectF(0, 0, width, Px(100)), heading, ParagraphOption()).height() + Px(1);
}

// A side's heading in red, then its paragraphs one under the other. The allergies are set apart by
// their sign and colour, not by a bold face that would take a fifth more room for the longest list.
void DrawSide(QPainter& painter, const QRectF& area, const CardSide& side, double headingPointSize) {
    painter.setFont(CardFont(headingPointSize, true));
    painter.setPen(QColor(180, 0, 0));
    painter.drawText(area, side.heading, ParagraphOption());
    double y = area.top() + HeadingHeight(painter, area.width(), side.heading, headingPointSize);
    for (const auto& paragraph : side.paragraphs) {
        painter.setFont(CardFont(side.pointSize, false));
        painter.setPen(paragraph.isMarked ? QColor(150, 0, 0) : QColor(Qt::black));
        const QRectF rest(area.left(), y, area.width(), area.bottom() - y);
        painter.drawText(rest, paragraph.text, ParagraphOption());
        y += painter.boundingRect(rest, paragraph.text, ParagraphOption()).height();
    }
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
        const double padding = Px(PaddingMm);
        const double innerWidth = Px(CardWidthMm) - 2 * padding;
        const double innerHeight = Px(CardHeightMm) - 2 * padding;
        // Modules of half a millimetre and more are still read by a phone camera at arm's length.
        const double qrSide = Px(QrSideMm);
        const double backWidth = innerWidth - qrSide - padding;
        const auto heading = [&](const std::string& text, double width, double pointSize) {
            return HeadingHeight(painter, width, Text(text), pointSize);
        };
        const CardFlowAreas areas{innerWidth,
                                  innerHeight - heading(card.title, innerWidth, CardHeadingPointSize),
                                  backWidth,
                                  innerHeight - heading(card.backHeading, backWidth, CardHeadingPointSize),
                                  innerWidth,
                                  innerHeight - heading(card.continuationTitle + " 99/99", innerWidth,
                                                        ContinuationHeadingPointSize)};
        const auto sides =
            FlowCard(card, areas, [&](const CardParagraph& paragraph, double pointSize, double width) {
                painter.setFont(CardFont(pointSize, false));
                return painter.boundingRect(QRectF(0, 0, width, Px(1000)), paragraph.text, ParagraphOption())
                    .height();
            });

        for (std::size_t i = 0; i < sides.size(); ++i) {
            const int slot = static_cast<int>(i) % SidesPerPage;
            if (i > 0 && slot == 0 && !writer.newPage()) {
                error = "cannot write " + path;
                painter.end();
                QFile::remove(partial);
                return false;
            }
            if (slot == 0)
                DrawCutMarks(painter);
            const QRectF side(Px(PageMarginXMm + (slot % SidesPerRow) * CardWidthMm),
                              Px(PageMarginYMm + (slot / SidesPerRow) * CardHeightMm), Px(CardWidthMm),
                              Px(CardHeightMm));
            painter.setPen(QPen(QColor(200, 200, 200), Px(0.1)));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(side);
            auto inner = side.adjusted(padding, padding, -padding, -padding);
            if (i == 1) {
                DrawQrCode(painter,
                           QRectF(inner.right() - qrSide, side.center().y() - qrSide / 2, qrSide, qrSide),
                           *code);
                inner.setWidth(backWidth);
            }
            DrawSide(painter, inner, sides[i], i < 2 ? CardHeadingPointSize : ContinuationHeadingPointSize);
        }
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
