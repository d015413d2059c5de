/*
 * Cuts the charset name out of the content type, then has Qt's decoder for that name turn the
 * bytes into UTF-16, which is written back as UTF-8.
 */
#include "platform/qt/TextBodyCharset.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringDecoder>

namespace {

// The charset parameter of a text/* content type, or an empty array.
QByteArray TextCharsetOf(std::string_view contentType) {
    const QList<QByteArray> parts =
        QByteArray(contentType.data(), static_cast<qsizetype>(contentType.size())).split(';');
    // split gives at least one part even for an empty type, so front() is valid.
    if (!parts.front().trimmed().toLower().startsWith("text/"))
        return {};
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray parameter = parts[i].trimmed();
        const qsizetype equals = parameter.indexOf('=');
        if (equals < 0 || parameter.left(equals).trimmed().toLower() != "charset")
            continue;
        // Charset="ISO-8859-1" gives ISO-8859-1; the first charset parameter decides, even when
        // its value is empty.
        QByteArray charset = parameter.mid(equals + 1).trimmed();
        if (charset.size() >= 2 && charset.startsWith('"') && charset.endsWith('"'))
            charset = charset.mid(1, charset.size() - 2);
        return charset;
    }
    return {};
}

} // namespace

std::string TextBodyAsUtf8(std::string body, std::string_view contentType) {
    const QByteArray charset = TextCharsetOf(contentType);
    if (charset.isEmpty())
        return body;
    // Validity is tested before the name is read: an invalid decoder's name is null, which a
    // string_view must not be built from.
    QStringDecoder decoder(charset.constData());
    // UTF-8 passes through as it came, also with invalid sequences a decoder would replace.
    if (!decoder.isValid() || std::string_view(decoder.name()) == "UTF-8")
        return body;
    const QString text = decoder.decode(QByteArrayView(body.data(), static_cast<qsizetype>(body.size())));
    return text.toStdString();
}
