/*
 * Turns a text into bytes that sort in German order. Each byte of the encoded text is looked up in
 * a table of weights, built once on first use, and the encoded text itself follows as a second
 * level to break ties.
 */
#include "platform_adapters/collation.h"

#include "platform_adapters/code_page.h"

#include <array>
#include <string_view>

namespace {

// Lower than every weight, so a text sorts before any longer one that begins with it.
constexpr char end_of_level = 0;
constexpr char blank_weight = 1;
constexpr char first_sign_weight = 2;
constexpr std::string_view signs = "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";
constexpr char other_sign_weight = first_sign_weight + signs.size();

/// Digits and capitals weigh their own code, which lies above every sign's weight.
QByteArray weights_of(QChar character)
{
    if (character.unicode() <= u' ')
        return {1, blank_weight};
    switch (character.toLower().unicode()) {
    case u'ß':
        return "SS";
    case u'æ':
        return "AE";
    case u'œ':
        return "OE";
    case u'ø':
        return "O";
    case u'ð':
        return "D";
    case u'þ':
        return "TH";
    }
    // "ä" splits into "a" and its accent and weighs "A". "²" has no canonical decomposition, so it
    // counts as a sign.
    const QChar base =
        character.decompositionTag() == QChar::Canonical ? character.decomposition().at(0) : character;
    if (base.unicode() < 0x80 && base.isLetterOrNumber())
        return {1, base.toUpper().toLatin1()};
    const auto sign = signs.find(base.toLatin1());
    return {1, sign == signs.npos ? other_sign_weight : static_cast<char>(first_sign_weight + sign)};
}

const QByteArray& weights_of_byte(char byte)
{
    static const auto table = [] {
        std::array<QByteArray, 256> weights;
        for (int code = 0; code < 256; ++code)
            weights[code] = weights_of(cp1252::decode(QByteArray(1, static_cast<char>(code))).at(0));
        return weights;
    }();
    return table[static_cast<unsigned char>(byte)];
}

} // namespace

QByteArray german_key(QStringView text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    const QByteArray bytes = cp1252::encode(text);

    QByteArray key;
    key.reserve(2 * bytes.size() + 4);
    for (const char byte : bytes)
        key += weights_of_byte(byte);
    // "Maß" gives MASS, 0, its own bytes, 0; "Mass" ties on MASS and comes first, since "s" (0x73)
    // is below "ß" (0xDF).
    return key.append(end_of_level).append(bytes).append(end_of_level);
}
