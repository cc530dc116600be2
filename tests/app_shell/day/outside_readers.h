#pragma once

#include <QHash>
#include <QStringList>

// The day's files as other people's programs read them, in the words of the score book.

/// Rows with place, start number, name, club, birth year, record, Buchholz, fine Buchholz, sets and balls,
/// as the screen, the workbook and the web page all have them. The others are passed over.
QStringList standings_in(const QStringList& rows);

QStringList standings_in_workbook(const QString& path);
QStringList games_in_workbook(const QString& path);

QStringList standings_in_web_page(const QString& path);
QStringList games_in_web_page(const QString& path);

QStringList games_in_round_table(const QString& path);

/// The games of one competition, whose players have these start numbers.
QStringList games_in_upload(const QString& path, const QString& age_group,
                            const QHash<QString, int>& start_number_of_id);
