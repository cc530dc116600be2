/*
 * Sorts a scanned text into a game to call up or a rejection to show for some milliseconds. Texts
 * that begin with "#" or "/C" are split into code name, game and round; for the rest,
 * `fremdes_format` only chooses the message, by length, hyphens and first letters.
 */
#include "results_entry/zettel_lesen.h"

#include "platform_adapters/text.h"

namespace {

/// "BC" is 12. A letter beyond "J" ends the number.
int zahl_lesen(QString buchstaben)
{
    // Moves "A" to "0" and "J" to "9"; "K" lands on ":", where the number stops.
    for (QChar& zeichen : buchstaben)
        zeichen = QChar(static_cast<char16_t>(zeichen.unicode() - (u'A' - u'0')));
    return leading_number(buchstaben);
}

Abweisung fremdes_format(const QString& code)
{
    const Abweisung code_fehler{"Code - Fehler !", 3000};
    if (code.size() == 9 && code[7] == u'-' && !code.contains(u'+'))
        return {"         Falsch:\n\nKO - Schiri-Zettel !", 2500};
    if (code.contains(u'-') || (code.size() != 8 && code.size() != 9))
        return falscher_code();
    if (code.size() == 9) {
        return zahl_lesen(code.first(2)) > 0
                   ? Abweisung{"           Falsch:\n\nHaupt/Trost  Schiri-Zettel !", 3000}
                   : code_fehler;
    }
    // Exactly 8 characters are left here, so there is a first one to read.
    switch (code.front().unicode()) {
    case u'K':
        return {"            Falsch:\n\nTop24 Variante-A  Schiri-Zettel !", 3000};
    case u'L':
        return {"            Falsch:\n\nTop24 Variante-B  Schiri-Zettel !", 3000};
    case u'M':
        return {"         Falsch:\n\nTop48  Schiri-Zettel !", 3000};
    default:
        return code_fehler;
    }
}

} // namespace

Abweisung falscher_code()
{
    return {"Falscher Code", 1000};
}

Abweisung alter_zettel()
{
    return {"Spielpaarung nicht vorhanden !\n\nvermutlich alter Schiri-Zettel.", 3000};
}

std::variant<Zettel, Abweisung> zettel_lesen(const QString& code)
{
    const QString voll = code.startsWith("/C") ? '#' + code.sliced(2) : code;
    if (!voll.startsWith(u'#'))
        return fremdes_format(code);

    // "/CXBC-B" has become "#XBC-B": the name is "#X", the game 12 and the round 1.
    const QString zahlen = voll.mid(2);
    const int spiel = zahl_lesen(zahlen.section(u'-', 0, 0));
    if (spiel <= 0)
        return falscher_code();
    return Zettel{voll.first(2), spiel, zahl_lesen(zahlen.section(u'-', 1).remove(u'-'))};
}

bool beginnt_zettel(QChar zeichen)
{
    return zeichen == u'#' || zeichen == u'/' || zeichen.isUpper();
}
