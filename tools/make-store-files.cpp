// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the desktop entry and the AppStream metadata from their English templates, with every
// text in each language the game's translation files hold, so that one file holds each
// translation of the windows and of the store page alike:
//   make-store-files [--check] SCREENSHOT-DIR DESKTOP-IN DESKTOP-OUT METAINFO-IN METAINFO-OUT QM...
// A QM file is named tumbo_LANGUAGE.qm. The metadata's @NAME_width@ and @NAME_height@ become the
// size of SCREENSHOT-DIR/NAME.png. A text without a translation is named on the standard error
// and left in English; with --check that fails, and nothing is written.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr char kContext[] = "StorePage";
// The desktop entry's keys that people read.
const QStringList kDesktopKeys = {"Name", "GenericName", "Comment", "Keywords"};
// The metadata's elements that people read; each starts on a line of its own.
const QStringList kMetainfoElements = {"name", "summary", "p", "li", "caption", "keyword"};
// A template is a file of ours, small; anything larger is not one.
constexpr qint64 kMaxTemplateBytes = 1 << 20;

struct Language
{
    QString code;
    std::unique_ptr<QTranslator> translator;
};

void complain(const QString& text)
{
    std::fprintf(stderr, "make-store-files: %s\n", qPrintable(text));
}

// Whitespace runs as one space, as the texts stand in the translation files.
QString simplified(const QString& text)
{
    return text.simplified();
}

QString xmlEscaped(const QString& text)
{
    return text.toHtmlEscaped().replace(QStringLiteral("&quot;"), QStringLiteral("\""));
}

std::optional<QString> readTemplate(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxTemplateBytes) {
        complain(path + QStringLiteral(" is not a template file"));
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        complain(path + QStringLiteral(": ") + file.errorString());
        return std::nullopt;
    }
    return QString::fromUtf8(file.readAll());
}

bool write(const QString& path, const QString& text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        complain(path + QStringLiteral(": ") + file.errorString());
        return false;
    }
    return true;
}

class Translating
{
public:
    explicit Translating(const std::vector<Language>& languages) : m_languages(languages) {}

    // Each language's translation of text, in the languages' order; a missing one is noted.
    std::vector<QString> translations(const QString& text)
    {
        std::vector<QString> result;
        for (const Language& language : m_languages) {
            QString translated =
                language.translator->translate(kContext, text.toUtf8().constData());
            if (translated.isEmpty()) {
                complain(QStringLiteral("no %1 for \"%2\"").arg(language.code, text));
                m_missing = true;
                translated = text;
            }
            result.push_back(translated);
        }
        return result;
    }

    bool missing() const { return m_missing; }

private:
    const std::vector<Language>& m_languages;
    bool m_missing = false;
};

QString desktopEntry(const QString& source, const std::vector<Language>& languages,
                     Translating& translating)
{
    QString out;
    for (const QString& line : source.split('\n')) {
        out += line + '\n';
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0 || !kDesktopKeys.contains(line.left(equals)))
            continue;
        const std::vector<QString> translated = translating.translations(line.mid(equals + 1));
        for (std::size_t i = 0; i < languages.size(); ++i)
            out += QStringLiteral("%1[%2]=%3\n")
                       .arg(line.left(equals), languages[i].code, translated[i]);
    }
    // The split leaves one line break too many at the end.
    out.chop(1);
    return out;
}

// The width and height of a PNG file, from its header.
std::optional<std::pair<quint32, quint32>> pngSize(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray head = file.read(24);
    if (head.size() < 24 || !head.startsWith("\x89PNG\r\n\x1a\n"))
        return std::nullopt;
    auto number = [&head](int at) {
        quint32 value = 0;
        for (int i = 0; i < 4; ++i)
            value = value << 8 | quint8(head[at + i]);
        return value;
    };
    return std::pair{number(16), number(20)};
}

std::optional<QString> withScreenshotSizes(QString source, const QString& screenshotDir)
{
    static const QRegularExpression placeholder(QStringLiteral("@([a-z]+)_(width|height)@"));
    for (;;) {
        const QRegularExpressionMatch match = placeholder.match(source);
        if (!match.hasMatch())
            return source;
        const QString png = screenshotDir + '/' + match.captured(1) + QStringLiteral(".png");
        const auto size = pngSize(png);
        if (!size) {
            complain(png + QStringLiteral(" is not a PNG picture"));
            return std::nullopt;
        }
        const quint32 value =
            match.captured(2) == QLatin1String("width") ? size->first : size->second;
        source.replace(match.capturedStart(), match.capturedLength(), QString::number(value));
    }
}

QString metainfo(const QString& source, const std::vector<Language>& languages,
                 Translating& translating)
{
    static const QRegularExpression opening(QStringLiteral("^(\\s*)<([a-z_]+)>"));
    const QStringList lines = source.split('\n');
    QString out;
    bool inDeveloper = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.contains(QLatin1String("<developer ")) ||
            line.contains(QLatin1String("<developer>")))
            inDeveloper = true;
        if (line.contains(QLatin1String("</developer>")))
            inDeveloper = false;
        const QRegularExpressionMatch match = opening.match(line);
        const QString element = match.captured(2);
        if (!match.hasMatch() || inDeveloper || !kMetainfoElements.contains(element)) {
            out += line + '\n';
            continue;
        }
        // The element's text, over as many lines as it takes.
        const QString closing = QStringLiteral("</%1>").arg(element);
        QString text = line.mid(match.capturedEnd());
        out += line + '\n';
        while (!text.contains(closing) && i + 1 < lines.size()) {
            out += lines[++i] + '\n';
            text += ' ' + lines[i];
        }
        text = simplified(text.left(text.indexOf(closing)));
        const std::vector<QString> translated = translating.translations(text);
        for (std::size_t l = 0; l < languages.size(); ++l)
            out += QStringLiteral("%1<%2 xml:lang=\"%3\">%4%5\n")
                       .arg(match.captured(1), element, languages[l].code,
                            xmlEscaped(translated[l]), closing);
    }
    out.chop(1);
    return out;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    const bool check = !arguments.isEmpty() && arguments.first() == QLatin1String("--check");
    if (check)
        arguments.removeFirst();
    if (arguments.size() < 6) {
        complain(QStringLiteral("usage: make-store-files [--check] SCREENSHOT-DIR DESKTOP-IN "
                                "DESKTOP-OUT METAINFO-IN METAINFO-OUT QM..."));
        return 2;
    }
    std::vector<Language> languages;
    static const QRegularExpression qmName(QStringLiteral("^tumbo_([a-zA-Z_]+)\\.qm$"));
    for (const QString& qm : arguments.mid(5)) {
        const QRegularExpressionMatch match = qmName.match(QFileInfo(qm).fileName());
        auto translator = std::make_unique<QTranslator>();
        if (!match.hasMatch() || !QFileInfo(qm).isFile() || !translator->load(qm)) {
            complain(qm + QStringLiteral(" is not a translation file tumbo_LANGUAGE.qm"));
            return 1;
        }
        languages.push_back({match.captured(1), std::move(translator)});
    }

    const auto desktopSource = readTemplate(arguments[1]);
    const auto metainfoSource = readTemplate(arguments[3]);
    if (!desktopSource || !metainfoSource)
        return 1;
    const auto sized = withScreenshotSizes(*metainfoSource, arguments[0]);
    if (!sized)
        return 1;
    Translating translating(languages);
    const QString desktop = desktopEntry(*desktopSource, languages, translating);
    const QString meta = metainfo(*sized, languages, translating);
    if (check)
        return translating.missing() ? 1 : 0;
    return write(arguments[2], desktop) && write(arguments[4], meta) ? 0 : 1;
}
