/*
 * Puts together the text of a slip's barcode, turning the game and round numbers into letters
 * digit by digit.
 */
#include "swiss_rounds/schiri_code.h"

namespace {

QString als_buchstaben(int zahl)
{
    // Expects no negative number, as a minus sign has no digit value.
    QString text = QString::number(zahl);
    for (QChar& zeichen : text)
        zeichen = QChar(u'A' + zeichen.digitValue());
    return text;
}

} // namespace

bool hat_schiri_code(const QString& code_name)
{
    return code_name.size() == 2 && code_name[0] == u'#' && code_name[1] >= u'A' && code_name[1] <= u'R';
}

QString Schiri_Code(const QString& code_name, int spiel, int runde)
{
    return code_name + als_buchstaben(spiel) + '-' + als_buchstaben(runde);
}
