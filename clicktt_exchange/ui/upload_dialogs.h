#pragma once

class Arbeitsordner;
class QWidget;
struct UploadAuswahl;

/// Asks where the upload is to go, writes it and tells the user how it went.
void xml_erstellen(QWidget* parent, const Arbeitsordner& ordner, const UploadAuswahl& auswahl);
