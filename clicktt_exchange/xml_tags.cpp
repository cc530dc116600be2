/*
 * Reads XML as bytes, without building a tree. `xml_tags` lists the tags of a text, `xml_decoded`
 * and `xml_cut` work on a single value and share the reading of entities, and `xml_fehler`
 * explains why a whole text is not acceptable. Scanner and tags hold views and copy nothing, so
 * the text they were made from must outlive them.
 */
#include "clicktt_exchange/xml_tags.h"

#include <QString>
#include <QXmlStreamReader>

#include <algorithm>
#include <utility>

namespace {

constexpr QByteArrayView white_space = " \t\r\n";

bool is_space(char byte)
{
    return white_space.contains(byte);
}

/// Consumes a text from its front.
class Scanner {
public:
    explicit Scanner(QByteArrayView text) : rest_(text) {}

    /// Goes to the next "<", if there is one.
    bool find_markup()
    {
        take_while([](char byte) { return byte != '<'; });
        return !rest_.isEmpty();
    }

    // Counts on `find_markup` having stopped at a "<".
    bool at_tag() const { return !rest_.startsWith("<!") && !rest_.startsWith("<?"); }

    /// Passes a comment, a declaration or character data; false when it has no end.
    bool skip_other_markup()
    {
        // Comments and character data are tried first because they may contain a ">" of their own,
        // as in `<!-- a > b -->`.
        return take_until(take("<!--") ? "-->" : take("<![CDATA[") ? "]]>" : ">").has_value();
    }

    std::optional<XmlTag> take_tag()
    {
        const char* begin = rest_.begin();
        take("<");
        take("/");
        if (take_name().isEmpty())
            return std::nullopt;

        // The name starts right behind the "<", so an end tag keeps its slash: `</match>` is named
        // "/match" and can't be mistaken for `<match>`.
        XmlTag tag{.name = {begin + 1, rest_.begin()}};
        // White space is passed before each look for the end. When the text stops inside the tag,
        // `take_attribute` finds no name, and that ends the loop.
        for (take_while(is_space); !take(">") && !take("/>"); take_while(is_space)) {
            const auto attribute = take_attribute();
            if (!attribute)
                return std::nullopt;
            tag.attributes.push_back(*attribute);
        }
        tag.text = {begin, rest_.begin()};
        return tag;
    }

private:
    std::optional<XmlTag::Attribute> take_attribute()
    {
        const QByteArrayView name = take_name();
        take_while(is_space);
        if (name.isEmpty() || !take("="))
            return std::nullopt;
        take_while(is_space);
        // The value ends only at the kind of quote that opened it, so a ">" or the other quote may
        // stand inside. It is still encoded.
        const auto value = take("\"") ? take_until("\"") : take("'") ? take_until("'") : std::nullopt;
        return value ? std::optional(XmlTag::Attribute{name, *value}) : std::nullopt;
    }

    QByteArrayView take_name()
    {
        // May come back empty, which the callers take as a sign of a broken tag.
        return take_while(
            [](char byte) { return !is_space(byte) && !QByteArrayView("<>/=\"'").contains(byte); });
    }

    bool take(QByteArrayView text)
    {
        // Leaves the text as it was when it doesn't match, so that several alternatives can be
        // tried in turn.
        const bool found = rest_.startsWith(text);
        if (found)
            rest_ = rest_.sliced(text.size());
        return found;
    }

    /// Gives what stands before `end`, and passes that too.
    std::optional<QByteArrayView> take_until(QByteArrayView end)
    {
        const qsizetype length = rest_.indexOf(end);
        if (length < 0)
            return std::nullopt;
        // `exchange` returns the old rest, of which the front is kept. With `abc" d` and a quote
        // as the end, this gives `abc` and leaves ` d`.
        return std::exchange(rest_, rest_.sliced(length + end.size())).first(length);
    }

    QByteArrayView take_while(bool (*wanted)(char))
    {
        const qsizetype length = std::ranges::find_if_not(rest_, wanted) - rest_.begin();
        return std::exchange(rest_, rest_.sliced(length)).first(length);
    }

    QByteArrayView rest_;
};

struct Entity {
    qsizetype length = 0;
    char32_t character = 0;
};

std::optional<char32_t> character_named(QByteArrayView name)
{
    static constexpr std::pair<QByteArrayView, char32_t> predefined[] = {
        {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
    for (const auto& [known, character] : predefined) {
        if (name == known)
            return character;
    }
    if (!name.startsWith('#'))
        return std::nullopt;
    // Both "#x41" and "#65" give "A". `toUInt` returns 0 for what it can't read or what is too
    // large, and the next line refuses that.
    const char32_t code = name.startsWith("#x") ? name.sliced(2).toByteArray().toUInt(nullptr, 16)
                                                : name.sliced(1).toByteArray().toUInt();
    if (code == 0 || code > QChar::LastValidCodePoint || QChar::isSurrogate(code))
        return std::nullopt;
    return code;
}

/// The entity that the text begins with.
std::optional<Entity> leading_entity(QByteArrayView text)
{
    // Counts the ampersand and the semicolon too. An ampersand without a semicolon within this
    // length is taken as plain text.
    constexpr qsizetype longest = 12;
    if (!text.startsWith('&'))
        return std::nullopt;
    const qsizetype end = text.first(std::min(text.size(), longest)).indexOf(';');
    // For "&amp;" the semicolon is at 4, the name is the 3 bytes "amp", and the length is 5.
    const auto character = end < 0 ? std::nullopt : character_named(text.sliced(1, end - 1));
    return character ? std::optional(Entity{end + 1, *character}) : std::nullopt;
}

bool continues_character(char byte)
{
    return (byte & 0xC0) == 0x80;
}

/// Where no UTF-8 character begins; the size of the text when it is UTF-8 throughout.
qsizetype first_non_utf8(QByteArrayView text)
{
    for (qsizetype i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // A byte from 0x80 to 0xBF can't begin a character. It gets length 2 here and is then
        // refused by the validity test. A single 0xFC, an "ü" in cp1252, asks for 4 bytes and is
        // refused in the same way.
        const qsizetype length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        if (i + length > text.size() || !text.sliced(i, length).isValidUtf8())
            return i;
        i += length;
    }
    return text.size();
}

QString hex(unsigned code)
{
    return "0x" + QString::number(code, 16).toUpper().rightJustified(2, u'0');
}

/// Line and column of a byte, both counted from 1.
QString stelle(QByteArrayView text, qsizetype byte)
{
    const QByteArrayView davor = text.first(byte);
    // On the first line nothing is found, and -1 + 1 gives the start of the text. Columns count
    // characters and not bytes: after a line break and "cü", which takes 3 bytes, the column is 3.
    const qsizetype zeile = davor.lastIndexOf('\n') + 1;
    return QString("Zeile %1, Spalte %2")
        .arg(davor.count('\n') + 1)
        .arg(QString::fromUtf8(davor.sliced(zeile)).size() + 1);
}

bool sichtbar(QChar character)
{
    return character.isPrint() || character == u' ';
}

} // namespace

std::optional<QByteArrayView> XmlTag::find(QByteArrayView attribute) const
{
    // The first of several attributes with the same name wins. A missing attribute gives nothing,
    // an empty one an empty view.
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    return found == attributes.end() ? std::nullopt : std::optional(found->value);
}

std::optional<std::vector<XmlTag>> xml_tags(QByteArrayView xml)
{
    std::vector<XmlTag> tags;
    // One tag or comment without an end voids the whole result. Whether the tags are properly
    // nested is not checked.
    for (Scanner scanner(xml); scanner.find_markup();) {
        if (!scanner.at_tag()) {
            if (!scanner.skip_other_markup())
                return std::nullopt;
        } else if (auto tag = scanner.take_tag()) {
            tags.push_back(std::move(*tag));
        } else {
            return std::nullopt;
        }
    }
    return tags;
}

QByteArray xml_decoded(QByteArrayView value)
{
    QByteArray text;
    while (!value.isEmpty()) {
        // Each entity is decoded once and its result is not looked at again, so "&amp;lt;" becomes
        // "&lt;" and not "<".
        const auto entity = leading_entity(value);
        if (entity)
            text += QString::fromUcs4(&entity->character, 1).toUtf8();
        else
            text += value.front();
        value = value.sliced(entity ? entity->length : 1);
    }
    // Has to come before the single characters, or a line end of two bytes would become two
    // spaces.
    text.replace("\r\n", " ");
    std::ranges::replace_if(text, is_space, ' ');
    return text;
}

QByteArray xml_cut(QByteArrayView value, qsizetype width)
{
    if (value.size() <= width)
        return value.toByteArray();
    // Looks at the first byte that would be cut off. For "aü", which takes 3 bytes, and a width of
    // 2, that byte continues the "ü", so the width drops to 1 and "a" is left.
    while (width > 0 && continues_character(value[width]))
        --width;
    // Only the last entity can reach over the edge. "AB&amp;C" at width 5 has one from 2 to 7, so
    // the cut moves back to 2 and leaves "AB".
    if (const qsizetype last = value.first(width).lastIndexOf('&'); last >= 0) {
        if (const auto entity = leading_entity(value.sliced(last)); entity && last + entity->length > width)
            width = last;
    }
    return value.first(width).toByteArray();
}

std::optional<QString> xml_fehler(QByteArrayView xml)
{
    // Comes first because the position further down is found by decoding the text as UTF-8.
    if (const qsizetype kein_utf8 = first_non_utf8(xml); kein_utf8 < xml.size()) {
        return "Die Daten aus Click-tt enthalten Zeichen, die kein UTF-8 sind. (" + stelle(xml, kein_utf8) +
               ", Byte " + hex(static_cast<unsigned char>(xml[kein_utf8])) + ')';
    }
    QXmlStreamReader reader(xml.toByteArray());
    while (!reader.atEnd())
        reader.readNext();
    if (!reader.hasError())
        return std::nullopt;
    // The reader stands behind the character it could not take. One that can't be seen is named by its code,
    // and left out of the reader's text.
    const QString gelesen = QString::fromUtf8(xml).left(reader.characterOffset());
    const qsizetype zeile = gelesen.lastIndexOf(u'\n') + 1;
    // The last character read is itself the one in question, so nothing is added: if the line
    // starts at 10 and 14 characters were read, the column is 4.
    QString ort = QString("Zeile %1, Spalte %2").arg(reader.lineNumber()).arg(gelesen.size() - zeile);
    if (!gelesen.isEmpty() && !sichtbar(gelesen.back()))
        ort += ", Zeichen-Code " + hex(gelesen.back().unicode());
    QString grund = reader.errorString();
    grund.removeIf([](QChar character) { return !sichtbar(character); });
    return "Die Daten ergeben kein gültiges XML: " + grund + " (" + ort + ')';
}
