#pragma once

#include "clicktt_exchange/upload.h"
#include "clicktt_exchange/upload_quellen.h"

/// Builds the upload of the chosen classes and groups and puts it in the place of the file, leaving
/// `ak_CH_Vergleich` and `Players` behind. When it throws, an older file is as it was.
Upload upload_speichern(const Arbeitsordner& ordner, const UploadAuswahl& auswahl, const QString& pfad);
