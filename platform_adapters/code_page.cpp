/*
 * Converts between Unicode and the bytes of Windows code page 1252. The table specials serves both
 * directions: decode indexes it by byte, byte_of searches it by character. holds asks byte_of
 * whether a character has a byte, and fold, storable and upper build on that answer.
 */
#include "platform_adapters/code_page.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace cp1252 {
namespace {

// The code page differs from Latin-1 in the bytes 0x80 to 0x9F only.
constexpr char16_t first_special = 0x80;
// Position i stands for byte 0x80 + i. The five bytes without a character keep their own code, so
// that decoding and encoding again returns them unchanged.
constexpr std::u16string_view specials = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(specials.size() == 32);

bool is_special(char16_t code)
{
    return code >= first_special && code < first_special + specials.size();
}

std::optional<char> byte_of(QChar character)
{
    const char16_t code = character.unicode();
    if (code <= 0xFF && !is_special(code))
        return static_cast<char>(code);
    if (const auto position = specials.find(code); position != specials.npos)
        return static_cast<char>(first_special + position);
    return std::nullopt;
}

/// Letters whose base letter Unicode doesn't give by decomposition.
constexpr std::u16string_view without_decomposition = u"ŁłĐđıĦħŦŧ";
constexpr std::u16string_view their_base_letters = u"LlDdiHhTt";
static_assert(without_decomposition.size() == their_base_letters.size());

QChar base_letter(QChar character)
{
    if (const auto position = without_decomposition.find(character.unicode());
        position != without_decomposition.npos)
        return their_base_letters[position];
    // The letter č, for example, decomposes into c and a caron, and c is returned. Without a
    // usable base letter the character stays.
    const QString decomposed = QString(character).normalized(QString::NormalizationForm_D);
    if (decomposed.size() > 1 && decomposed[0].isLetter() && holds(decomposed[0]))
        return decomposed[0];
    return character;
}

} // namespace

QString decode(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return {};
    QString text = QString::fromLatin1(bytes);
    for (QChar& character : text) {
        if (is_special(character.unicode()))
            character = specials[character.unicode() - first_special];
    }
    return text;
}

QByteArray encode(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    // Works on UTF-16 units, so a character outside the basic plane becomes two question marks.
    std::ranges::transform(text, bytes.begin(), [](QChar c) { return byte_of(c).value_or('?'); });
    return bytes;
}

bool holds(QChar character)
{
    return byte_of(character).has_value();
}

QString fold(QStringView text)
{
    QString folded = text.toString();
    for (QChar& character : folded) {
        if (!holds(character) && character.isLetter())
            character = base_letter(character);
    }
    return folded;
}

QString storable(QStringView text, std::optional<QChar> stand_in)
{
    QString kept;
    for (const char32_t code : text.toString().normalized(QString::NormalizationForm_C).toUcs4()) {
        const QString character = fold(QString::fromUcs4(&code, 1));
        if (character.size() == 1 && holds(character[0]))
            kept += character;
        else if (!QChar::isMark(code) && stand_in)
            kept += *stand_in;
    }
    return kept;
}

QString upper(QString text)
{
    for (QChar& character : text) {
        // The sign µ stays as it is, because its capital is a Greek letter that the code page
        // lacks.
        if (const QChar capital = character.toUpper(); holds(capital))
            character = capital;
    }
    return text;
}

} // namespace cp1252
