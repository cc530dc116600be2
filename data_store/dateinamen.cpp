/*
 * Builds file names from class codes: "Se'in/Sen" in round 3 gives "Se'in_Sen_ru03.dbf".
 */
#include "data_store/dateinamen.h"

#include "platform_adapters/files.h"
#include "platform_adapters/text.h"

QString Ak_Dateiname(const QString& ak)
{
    return files::plain_name(ak.trimmed());
}

QString Runden_Dateiname(const QString& ak, int runde)
{
    return Ak_Dateiname(ak) + "_ru" + zero_padded(runde, 2) + ".dbf";
}
