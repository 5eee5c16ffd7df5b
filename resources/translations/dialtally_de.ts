<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Dialtally</source>
        <translation>Info über Dialtally</translation>
    </message>
    <message>
        <source>Dialtally icon</source>
        <translation>Dialtally-Symbol</translation>
    </message>
    <message>
        <source>Revision:</source>
        <translation>Revision:</translation>
    </message>
    <message>
        <source>Revision: %1</source>
        <translation>Revision: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>BillingGroupBox</name>
    <message>
        <source>Billing Period and Warnings</source>
        <translation>Abrechnungszeitraum und Warnungen</translation>
    </message>
    <message>
        <source>Billing period starts on day</source>
        <extracomment>&quot;last&quot; is the word the box takes for the month&apos;s last day, as translated in the context Settings.</extracomment>
        <translation>Zeitraum beginnt am Tag</translation>
    </message>
    <message>
        <source>(1 - 31, last)</source>
        <translation>(1 - 31, letzter)</translation>
    </message>
    <message>
        <source>The day of the month each billing period starts on: 1 to 31, or last for the month&apos;s last day.</source>
        <extracomment>&quot;last&quot; is the word the box takes for the month&apos;s last day, as translated in the context Settings.</extracomment>
        <translation>Der Monatstag, an dem jeder Abrechnungszeitraum beginnt: 1 bis 31 oder „letzter“ für den letzten Tag des Monats.</translation>
    </message>
    <message>
        <source>Budget per period</source>
        <translation>Budget je Zeitraum</translation>
    </message>
    <message>
        <source>The costs per billing period to be warned about; empty for no budget.</source>
        <translation>Die Kosten je Abrechnungszeitraum, bei denen gewarnt wird; leer für kein Budget.</translation>
    </message>
    <message>
        <source>Data allowance</source>
        <translation>Datenvolumen</translation>
    </message>
    <message>
        <source>The data per billing period to be warned about, in the unit beside; empty for no allowance.</source>
        <translation>Die Datenmenge je Abrechnungszeitraum, bei der gewarnt wird, in der Einheit daneben; leer für kein Datenvolumen.</translation>
    </message>
    <message>
        <source>Unit of the data allowance</source>
        <translation>Einheit des Datenvolumens</translation>
    </message>
    <message>
        <source>Data counted</source>
        <translation>Gezählte Daten</translation>
    </message>
    <message>
        <source>Which bytes count towards the data allowance.</source>
        <translation>Welche Bytes auf das Datenvolumen angerechnet werden.</translation>
    </message>
    <message>
        <source>both ways</source>
        <translation>gesamt</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>gesendet</translation>
    </message>
    <message>
        <source>received</source>
        <translation>empfangen</translation>
    </message>
    <message>
        <source>Time allowance</source>
        <translation>Zeitkontingent</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>The time connected per billing period to be warned about; empty for no allowance.</source>
        <translation>Die Verbindungszeit je Abrechnungszeitraum, bei der gewarnt wird; leer für kein Zeitkontingent.</translation>
    </message>
    <message>
        <source>Unit: %1</source>
        <translation>Einheit: %1</translation>
    </message>
</context>
<context>
    <name>Clipboard</name>
    <message>
        <source>Time period:</source>
        <translation>Zeitraum:</translation>
    </message>
    <message>
        <source>Longest Connection:</source>
        <translation>Längste Verbindung:</translation>
    </message>
    <message>
        <source>Shortest Connection:</source>
        <translation>Kürzeste Verbindung:</translation>
    </message>
    <message>
        <source>Average Connection Time:</source>
        <translation>Mittlere Dauer:</translation>
    </message>
    <message>
        <source>Number of Sessions:</source>
        <translation>Verbindungen:</translation>
    </message>
    <message>
        <source>CRC Errors</source>
        <translation>CRC-Fehler</translation>
    </message>
    <message>
        <source>Overrun Errors</source>
        <translation>Überlauffehler</translation>
    </message>
    <message>
        <source>Timeout Errors</source>
        <translation>Timeout-Fehler</translation>
    </message>
    <message>
        <source>Framing Errors</source>
        <translation>Rahmenfehler</translation>
    </message>
    <message>
        <source>Alignment Errors</source>
        <translation>Ausrichtungsfehler</translation>
    </message>
    <message>
        <source>Buffer Overrun Errors</source>
        <translation>Pufferüberläufe</translation>
    </message>
    <message>
        <source>Incomplete Packets</source>
        <translation>Unvollständige Pakete</translation>
    </message>
</context>
<context>
    <name>CommandColumn</name>
    <message>
        <source>Logging &amp;Off</source>
        <translation>Protokoll &amp;aus</translation>
    </message>
    <message>
        <source>&amp;Update Log</source>
        <translation>A&amp;ktualisieren</translation>
    </message>
    <message>
        <source>&amp;Clear Log</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Print Log</source>
        <translation>D&amp;rucken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Bee&amp;nden</translation>
    </message>
    <message>
        <source>Logging &amp;On</source>
        <translation>Protokoll e&amp;in</translation>
    </message>
</context>
<context>
    <name>CommunicationCostsDialog</name>
    <message>
        <source>Default Rate</source>
        <translation>Standardtarif</translation>
    </message>
    <message>
        <source>Additional Rate</source>
        <translation>Zusatztarif</translation>
    </message>
    <message>
        <source>Delayed Rate</source>
        <translation>Verzögerter Tarif</translation>
    </message>
    <message>
        <source>Colour of the Default Rate</source>
        <translation>Farbe des Standardtarifs</translation>
    </message>
    <message>
        <source>Colour of the Additional Rate</source>
        <translation>Farbe des Zusatztarifs</translation>
    </message>
    <message>
        <source>Colour of the Delayed Rate</source>
        <translation>Farbe des verzögerten Tarifs</translation>
    </message>
    <message>
        <source>Default Rate per minute</source>
        <translation>Standardtarif je Minute</translation>
    </message>
    <message>
        <source>Additional Rate per minute</source>
        <translation>Zusatztarif je Minute</translation>
    </message>
    <message>
        <source>Delayed Rate per minute</source>
        <translation>Verzögerter Tarif je Minute</translation>
    </message>
    <message>
        <source>Communication Costs</source>
        <translation>Telefonkosten</translation>
    </message>
    <message>
        <source>Enabled / Disabled</source>
        <translation>Ein / Aus</translation>
    </message>
    <message>
        <source>Communication costs</source>
        <translation>Telefonkosten</translation>
    </message>
    <message>
        <source>Checked when telephone costs are computed.</source>
        <translation>Aktiviert, wenn Telefonkosten berechnet werden.</translation>
    </message>
    <message>
        <source>Communication Costs (Payed to your Telecom Company)</source>
        <translation>Telefonkosten (an Ihre Telefongesellschaft gezahlt)</translation>
    </message>
    <message>
        <source> Flat Rate </source>
        <translation> Pauschale </translation>
    </message>
    <message>
        <source>Flat rate per connection</source>
        <translation>Pauschale je Verbindung</translation>
    </message>
    <message>
        <source>The rate that the rate table&apos;s left mouse button and Space key set.</source>
        <translation>Der Tarif, den die linke Maustaste und die Leertaste in der Tariftabelle setzen.</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Frist</translation>
    </message>
    <message>
        <source>Delay of the Delayed Rate</source>
        <translation>Frist des verzögerten Tarifs</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Rate table</source>
        <translation>Tariftabelle</translation>
    </message>
    <message>
        <source>The rate of every hour of the week, a row for each day. The arrow keys, Home and End move between the hours; Space sets the hour to the chosen rate, Delete back to the Default Rate, and an arrow key with Shift sets every hour it passes. The left mouse button paints the chosen rate, the right one the Default Rate.</source>
        <translation>Der Tarif jeder Stunde der Woche, eine Zeile je Tag. Mit den Pfeiltasten, Pos1 und Ende wechseln Sie zwischen den Stunden; die Leertaste setzt die Stunde auf den gewählten Tarif, Entf auf den Standardtarif zurück, und Umschalt mit einer Pfeiltaste setzt jede Stunde, über die Sie gehen. Mit der linken Maustaste färben Sie Stunden im gewählten Tarif ein, mit der rechten im Standardtarif.</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Feiertage</translation>
    </message>
    <message>
        <source>&amp;Date (YYYY-MM-DD)</source>
        <extracomment>The dates are typed in this form in every language.</extracomment>
        <translation>&amp;Datum (JJJJ-MM-TT)</translation>
    </message>
    <message>
        <source>Holiday date</source>
        <translation>Feiertagsdatum</translation>
    </message>
    <message>
        <source>YYYY-MM-DD for one day, MM-DD for that day of every year</source>
        <extracomment>The dates are typed in this form in every language.</extracomment>
        <translation>JJJJ-MM-TT für einen Tag, MM-TT für diesen Tag in jedem Jahr</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Eintragen</translation>
    </message>
    <message>
        <source>Adds the date typed to the holidays.</source>
        <translation>Fügt das eingegebene Datum den Feiertagen hinzu.</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Removes the holiday chosen in the list.</source>
        <translation>Entfernt den in der Liste gewählten Feiertag.</translation>
    </message>
    <message>
        <source>&amp;Billed like</source>
        <translation>&amp;Tarif wie</translation>
    </message>
    <message>
        <source>Holidays billed like</source>
        <translation>Feiertage abgerechnet wie</translation>
    </message>
    <message>
        <source>The weekday whose rates a holiday is charged at.</source>
        <translation>Der Wochentag, zu dessen Tarifen ein Feiertag abgerechnet wird.</translation>
    </message>
    <message>
        <source>%1 / connection</source>
        <extracomment>%1 is the currency symbol, left out when the regional settings have none.</extracomment>
        <translation>%1 / Verbindung</translation>
    </message>
    <message>
        <source>%1 / min.</source>
        <translation>%1 / Min.</translation>
    </message>
    <message>
        <source>Unit: %1</source>
        <translation>Einheit: %1</translation>
    </message>
    <message>
        <source>Charged once for every connection.</source>
        <translation>Wird einmal je Verbindung berechnet.</translation>
    </message>
    <message>
        <source>The first minutes spent in Delayed Rate hours are charged at the Default Rate.</source>
        <translation>Die ersten Minuten in Stunden des verzögerten Tarifs werden zum Standardtarif berechnet.</translation>
    </message>
    <message>
        <source>no rate</source>
        <translation>kein Tarif</translation>
    </message>
    <message>
        <source>%1 %2 to %3: %4</source>
        <extracomment>A cell of the rate table: the weekday, the hour&apos;s start and end, and its rate.</extracomment>
        <translation>%1 %2 bis %3: %4</translation>
    </message>
</context>
<context>
    <name>ConnectionSourceBox</name>
    <message>
        <source>Connections from</source>
        <translation>Verbindungen aus</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Wählen...</translation>
    </message>
    <message>
        <source>pppd log file</source>
        <translation>pppd-Protokolldatei</translation>
    </message>
    <message>
        <source>The file to read the connections from; empty for %1.</source>
        <extracomment>%1 is the path of the file read when the box is left empty.</extracomment>
        <translation>Die Datei, aus der die Verbindungen gelesen werden; leer für %1.</translation>
    </message>
    <message>
        <source>Chooses the pppd log file in a file dialog.</source>
        <translation>Öffnet einen Dateidialog, in dem Sie die pppd-Protokolldatei wählen.</translation>
    </message>
    <message>
        <source>Lin&amp;ks...</source>
        <translation>&amp;Zählen...</translation>
    </message>
    <message>
        <source>Chooses which links the recorder counts.</source>
        <translation>Wählt, welche Verbindungen der Rekorder zählt.</translation>
    </message>
</context>
<context>
    <name>CostSettingsDialog</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>Exclusion</name>
    <message>
        <source>You may not write into the data folder, or its disk is read-only.</source>
        <translation>Sie haben keine Schreibrechte für den Datenordner, oder der Datenträger ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>Another copy of the program holds the log.</source>
        <translation>Eine andere Instanz des Programms verwendet das Protokoll.</translation>
    </message>
    <message>
        <source>The log could not be written.</source>
        <translation>Das Protokoll konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Exclude Connection</source>
        <translation>Verbindung ausschließen</translation>
    </message>
    <message>
        <source>Include Connection</source>
        <translation>Verbindung einbeziehen</translation>
    </message>
    <message>
        <source>Connection excluded from every sum.</source>
        <translation>Verbindung aus allen Summen ausgeschlossen.</translation>
    </message>
    <message>
        <source>Connection included again.</source>
        <translation>Verbindung wieder einbezogen.</translation>
    </message>
    <message>
        <source>Excluded: left out of every sum, report and export. Right-click it and choose Include Connection to bring it back.</source>
        <translation>Ausgeschlossen: in keiner Summe, keinem Bericht und keinem Export enthalten. Klicken Sie mit der rechten Maustaste darauf und wählen Sie „Verbindung einbeziehen“, um sie zurückzuholen.</translation>
    </message>
    <message>
        <source>The change could not be saved in the log.<byte value="xd"/><byte value="xd"/></source>
        <translation>Die Änderung konnte nicht im Protokoll gespeichert werden.<byte value="xd"/><byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>The folder does not exist.</source>
        <translation>Der Ordner ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>You may not write into that folder, or its disk is read-only.</source>
        <translation>Sie haben keine Schreibrechte für diesen Ordner, oder der Datenträger ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>Another program holds the file.</source>
        <translation>Ein anderes Programm verwendet die Datei.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The connections could not be saved as<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>%2</source>
        <translation>Die Verbindungen konnten nicht gespeichert werden unter<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>A part of the path is a file, not a folder.</source>
        <translation>Ein Teil des Pfades ist eine Datei, kein Ordner.</translation>
    </message>
    <message>
        <source>%1 connection saved as %2</source>
        <translation>%1 Verbindung unter %2 gespeichert</translation>
    </message>
    <message>
        <source>%1 connections saved as %2</source>
        <translation>%1 Verbindungen unter %2 gespeichert</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>CSV for spreadsheets (*.csv)</source>
        <translation>CSV für Tabellenkalkulation (*.csv)</translation>
    </message>
    <message>
        <source>Export Connections</source>
        <translation>Verbindungen exportieren</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>Graph</name>
    <message>
        <source>byte</source>
        <translation>Byte</translation>
    </message>
    <message>
        <source>kb</source>
        <translation>kB</translation>
    </message>
    <message>
        <source>Mb</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>[min]</source>
        <translation>[min]</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Nutzung</translation>
    </message>
    <message>
        <source>Transmitted Data</source>
        <translation>Gesendete Daten</translation>
    </message>
    <message>
        <source>Received Data</source>
        <translation>Empfangene Daten</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Dialtally Help</source>
        <translation>Dialtally-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>Die Hilfedatei %1 wurde nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>Indicator</name>
    <message>
        <source>Logging On</source>
        <translation>Protokoll ein</translation>
    </message>
    <message>
        <source>Logging Off</source>
        <translation>Protokoll aus</translation>
    </message>
    <message>
        <source>Log Readable</source>
        <translation>Protokoll lesbar</translation>
    </message>
    <message>
        <source>Partly Readable</source>
        <translation>Teils lesbar</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <translation>Nicht lesbar</translation>
    </message>
    <message>
        <source>Recorder On</source>
        <translation>Aufzeichnung ein</translation>
    </message>
    <message>
        <source>Recorder Off</source>
        <translation>Aufzeichnung aus</translation>
    </message>
</context>
<context>
    <name>LinkChoicesDialog</name>
    <message>
        <source>Links</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>&amp;Also count these links:</source>
        <translation>A&amp;uch diese Verbindungen zählen:</translation>
    </message>
    <message>
        <source>&amp;Never count these links:</source>
        <translation>&amp;Nie diese Verbindungen zählen:</translation>
    </message>
    <message>
        <source>Also count these links</source>
        <translation>Auch diese Verbindungen zählen</translation>
    </message>
    <message>
        <source>Never count these links</source>
        <translation>Nie diese Verbindungen zählen</translation>
    </message>
    <message>
        <source>Interfaces, connection names or UUIDs, separated by commas.</source>
        <translation>Schnittstellen, Verbindungsnamen oder UUIDs, durch Kommas getrennt.</translation>
    </message>
    <message>
        <source>These are never counted.</source>
        <translation>Diese werden nie gezählt.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>The names in &quot;%1&quot; cannot hold line breaks or other control characters.</source>
        <extracomment>%1 is the box&apos;s label, without its colon.</extracomment>
        <translation>Die Namen in „%1“ dürfen keine Zeilenumbrüche oder anderen Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>Besides the metered links and every modem, PPP and Bluetooth link, the recorder counts the links named in the first box and never those in the second. Name a link by its interface, its connection&apos;s name or its UUID, separated by commas; a name cannot hold a comma. The recorder follows a change by itself, at its next look at the links.</source>
        <translation>Neben den getakteten Verbindungen und jeder Modem-, PPP- und Bluetooth-Verbindung zählt der Rekorder die im ersten Feld genannten Verbindungen und nie die im zweiten. Nennen Sie eine Verbindung über ihre Schnittstelle, ihren Namen oder ihre UUID, durch Kommas getrennt; ein Name darf kein Komma enthalten. Der Rekorder folgt einer Änderung von selbst, beim nächsten Blick auf die Verbindungen.</translation>
    </message>
</context>
<context>
    <name>LogGrid</name>
    <message>
        <source>Starting Time</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Session Length</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Transmitted [bytes]</source>
        <translation>Gesendet [Byte]</translation>
    </message>
    <message>
        <source>Received [bytes]</source>
        <translation>Empfangen [Byte]</translation>
    </message>
    <message>
        <source>Tele Com. Costs</source>
        <translation>Telefon­kosten</translation>
    </message>
    <message>
        <source>Service Costs</source>
        <translation>Anbieter­kosten</translation>
    </message>
</context>
<context>
    <name>LogPage</name>
    <message>
        <source>Connection log</source>
        <translation>Verbindungsprotokoll</translation>
    </message>
    <message>
        <source>The connections of the period shown, one a row: starting time, length, bytes transmitted and received, and costs. The arrow keys move between them, Shift with an arrow selects several, and the sums below the table add up the selection.</source>
        <translation>Die Verbindungen des angezeigten Zeitraums, eine je Zeile: Beginn, Dauer, gesendete und empfangene Bytes und Kosten. Mit den Pfeiltasten wechseln Sie zwischen ihnen, mit Umschalt und einer Pfeiltaste wählen Sie mehrere aus, und die Summen unter der Tabelle addieren die Auswahl.</translation>
    </message>
    <message>
        <source>Selection Sum:</source>
        <translation>Summe Auswahl:</translation>
    </message>
    <message>
        <source>Selection sum of the session length</source>
        <translation>Summe der Auswahl, Dauer</translation>
    </message>
    <message>
        <source>Selection sum of the bytes transmitted</source>
        <translation>Summe der Auswahl, gesendete Bytes</translation>
    </message>
    <message>
        <source>Selection sum of the bytes received</source>
        <translation>Summe der Auswahl, empfangene Bytes</translation>
    </message>
    <message>
        <source>Selection sum of the telephone costs</source>
        <translation>Summe der Auswahl, Telefonkosten</translation>
    </message>
    <message>
        <source>Selection sums</source>
        <translation>Summen der Auswahl</translation>
    </message>
    <message>
        <source>Selection sum of the service costs</source>
        <translation>Summe der Auswahl, Anbieterkosten</translation>
    </message>
    <message>
        <source>Still up: the length grows by the clock, the bytes at the recorder&apos;s checkpoints. Not stored yet.</source>
        <translation>Noch verbunden: Die Dauer wächst mit der Uhr, die Bytes mit jedem Sicherungspunkt des Rekorders. Noch nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Print Log</source>
        <translation>Protokoll &amp;drucken</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Logging</source>
        <translation>&amp;Protokollierung</translation>
    </message>
    <message>
        <source>&amp;Logging On</source>
        <translation>Protokollierung &amp;ein</translation>
    </message>
    <message>
        <source>&amp;Update Log</source>
        <translation>Protokoll &amp;aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Clear Log</source>
        <translation>Protokoll &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Service Costs</source>
        <translation>&amp;Anbieterkosten</translation>
    </message>
    <message>
        <source>&amp;Communication Costs</source>
        <translation>&amp;Telefonkosten</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help Index</source>
        <translation>&amp;Hilfeindex</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Connection Log</source>
        <translation>Verbindungsprotokoll</translation>
    </message>
    <message>
        <source>The connections of the period shown and the sums of those selected.</source>
        <translation>Die Verbindungen des angezeigten Zeitraums und die Summen der ausgewählten.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Longest, shortest and average connection, errors, and the billing period.</source>
        <translation>Längste, kürzeste und mittlere Verbindung, Fehler und der Abrechnungszeitraum.</translation>
    </message>
    <message>
        <source>Monthly Summary</source>
        <translation>Monatsübersicht</translation>
    </message>
    <message>
        <source>Usage, costs and bytes of every month, as a table and a graph.</source>
        <translation>Nutzung, Kosten und Bytes jedes Monats als Tabelle und als Diagramm.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Monthly summary</source>
        <translation>Monatsübersicht</translation>
    </message>
    <message>
        <source>One row a month: usage, telephone costs, service costs, their sum, and bytes transmitted and received. The arrow keys move between the cells.</source>
        <translation>Eine Zeile je Monat: Nutzung, Telefonkosten, Anbieterkosten, deren Summe sowie gesendete und empfangene Bytes. Mit den Pfeiltasten wechseln Sie zwischen den Zellen.</translation>
    </message>
    <message>
        <source>Usage graph</source>
        <translation>Nutzungsdiagramm</translation>
    </message>
    <message>
        <source>Months shown in the graph</source>
        <translation>Im Diagramm angezeigte Monate</translation>
    </message>
    <message>
        <source>Scrolls the usage graph to earlier or later months.</source>
        <translation>Verschiebt das Nutzungsdiagramm zu früheren oder späteren Monaten.</translation>
    </message>
    <message>
        <source>Logging indicator</source>
        <translation>Protokollierungsanzeige</translation>
    </message>
    <message>
        <source>Warns once a budget or an allowance of the billing period is 80 % used.</source>
        <translation>Warnt, sobald das Budget, das Datenvolumen oder das Zeitkontingent des Abrechnungszeitraums zu 80 % verbraucht ist.</translation>
    </message>
    <message>
        <source>Reads the new connections into the log now.</source>
        <translation>Liest die neuen Verbindungen jetzt in das Protokoll ein.</translation>
    </message>
    <message>
        <source>Deletes every connection from the log, after asking.</source>
        <translation>Löscht nach einer Rückfrage alle Verbindungen aus dem Protokoll.</translation>
    </message>
    <message>
        <source>Prints the connections shown.</source>
        <translation>Druckt die angezeigten Verbindungen.</translation>
    </message>
    <message>
        <source>Closes Dialtally.</source>
        <translation>Beendet Dialtally.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>How far the work under way has come.</source>
        <translation>Wie weit der laufende Vorgang fortgeschritten ist.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>Size grip</source>
        <translation>Größenänderungsgriff</translation>
    </message>
    <message>
        <source>Drag it to make the window larger or smaller.</source>
        <translation>Ziehen Sie daran, um das Fenster zu vergrößern oder zu verkleinern.</translation>
    </message>
    <message>
        <source>Switches the logging of connections off.</source>
        <translation>Schaltet die Protokollierung der Verbindungen aus.</translation>
    </message>
    <message>
        <source>Switches the logging of connections on.</source>
        <translation>Schaltet die Protokollierung der Verbindungen ein.</translation>
    </message>
    <message>
        <source>Logging is on: new connections are recorded.</source>
        <translation>Die Protokollierung ist eingeschaltet: Neue Verbindungen werden aufgezeichnet.</translation>
    </message>
    <message>
        <source>Logging is off: new connections are not recorded.</source>
        <translation>Die Protokollierung ist ausgeschaltet: Neue Verbindungen werden nicht aufgezeichnet.</translation>
    </message>
    <message>
        <source>The log of the connection source: %1. %2</source>
        <translation>Protokoll der Verbindungsquelle: %1. %2</translation>
    </message>
    <message>
        <source>%1: %2 minutes, %3 transmitted, %4 received.</source>
        <translation>%1: %2 Minuten, %3 gesendet, %4 empfangen.</translation>
    </message>
    <message>
        <source>Bars of usage and bytes per month; no month to show yet.</source>
        <translation>Balken für Nutzung und Bytes je Monat; noch kein Monat vorhanden.</translation>
    </message>
    <message>
        <source>Bars of usage and bytes per month. %1</source>
        <translation>Balken für Nutzung und Bytes je Monat. %1</translation>
    </message>
    <message>
        <source>Usage warning: none</source>
        <translation>Nutzungswarnung: keine</translation>
    </message>
    <message>
        <source>Usage warning: %1</source>
        <translation>Nutzungswarnung: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>The recorder of NetworkManager&apos;s connections: %1. %2</source>
        <translation>Aufzeichnung der Verbindungen von NetworkManager: %1. %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Dial-Up Adapter Not Found on Your Computer!<byte value="xd"/>Please, Check your Network Settings.</source>
        <translation>Kein DFÜ-Adapter auf Ihrem Computer gefunden!<byte value="xd"/>Bitte überprüfen Sie Ihre Netzwerkeinstellungen.</translation>
    </message>
    <message>
        <source>Logging turned On!</source>
        <translation>Protokollierung eingeschaltet!</translation>
    </message>
    <message>
        <source>Logging turned Off<byte value="xd"/>You must restart computer before changes take affekt!</source>
        <translation>Protokollierung ausgeschaltet<byte value="xd"/>Sie müssen den Computer neu starten, damit die Änderung wirksam wird!</translation>
    </message>
    <message>
        <source>Logging turned On<byte value="xd"/>You must restart your computer before changes take affekt!</source>
        <translation>Protokollierung eingeschaltet<byte value="xd"/>Sie müssen den Computer neu starten, damit die Änderung wirksam wird!</translation>
    </message>
    <message>
        <source>This action will clear whole Log.<byte value="xd"/>
<byte value="xd"/>
Are you sure you want to continue?</source>
        <translation>Damit wird das gesamte Protokoll gelöscht.<byte value="xd"/>
<byte value="xd"/>
Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Log Cleared.</source>
        <translation>Protokoll gelöscht.</translation>
    </message>
</context>
<context>
    <name>OldLog</name>
    <message>
        <source>Error occured while reading old log!<byte value="xd"/>
Old log not imported.</source>
        <translation>Fehler beim Lesen des alten Protokolls!<byte value="xd"/>
Das alte Protokoll wurde nicht importiert.</translation>
    </message>
    <message>
        <source>Error occured while appending imported log to new log!<byte value="xd"/>
Old log not imported.</source>
        <translation>Fehler beim Anhängen des importierten Protokolls an das neue Protokoll!<byte value="xd"/>
Das alte Protokoll wurde nicht importiert.</translation>
    </message>
    <message>
        <source>Error occured while importing old log!<byte value="xd"/>
Action not completed successfully.</source>
        <translation>Fehler beim Importieren des alten Protokolls!<byte value="xd"/>
Der Vorgang wurde nicht erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source>An old log which is incompatible with this version of Dialtally has been found on your system.<byte value="xd"/>
<byte value="xd"/>
Do you want to convert the old log to the new format?</source>
        <translation>Auf Ihrem System wurde ein altes Protokoll gefunden, das mit dieser Version von Dialtally nicht kompatibel ist.<byte value="xd"/>
<byte value="xd"/>
Möchten Sie das alte Protokoll in das neue Format umwandeln?</translation>
    </message>
    <message>
        <source>This action will remove the old log from your system without importing it.</source>
        <translation>Dadurch wird das alte Protokoll von Ihrem System entfernt, ohne dass es importiert wird.</translation>
    </message>
    <message>
        <source>Importing log...</source>
        <translation>Protokoll wird importiert...</translation>
    </message>
    <message>
        <source>Reading old log..</source>
        <translation>Altes Protokoll wird gelesen..</translation>
    </message>
    <message>
        <source>Analyzing and writing imported log..</source>
        <translation>Importiertes Protokoll wird analysiert und geschrieben..</translation>
    </message>
    <message>
        <source>Appending imported log to existing new log..</source>
        <translation>Importiertes Protokoll wird an das neue Protokoll angehängt..</translation>
    </message>
    <message>
        <source>Log imported successfully..</source>
        <translation>Protokoll erfolgreich importiert..</translation>
    </message>
    <message>
        <source>Old log imported successfully<byte value="xd"/>
</source>
        <translation>Altes Protokoll erfolgreich importiert<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Follow the &amp;desktop&apos;s look</source>
        <translation>Dar&amp;stellung des Desktops übernehmen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Connect Time</source>
        <translation>Verbindungsaufbau</translation>
    </message>
    <message>
        <source>Specify here the time between the modem get&apos;s the answer tone and  the connection is established (typically between 10 - 60 seconds). </source>
        <translation>Geben Sie hier die Zeit zwischen dem Antwortton des Modems und dem Zustandekommen der Verbindung an (üblicherweise 10 bis 60 Sekunden). </translation>
    </message>
    <message>
        <source>Connect time</source>
        <translation>Aufbauzeit</translation>
    </message>
    <message>
        <source>seconds.</source>
        <translation>Sekunden.</translation>
    </message>
    <message>
        <source>The time between the modem&apos;s answer tone and the established connection, added before every connection.</source>
        <translation>Die Zeit zwischen dem Antwortton des Modems und der aufgebauten Verbindung, die jeder Verbindung vorangestellt wird.</translation>
    </message>
    <message>
        <source>Unit: %1</source>
        <translation>Einheit: %1</translation>
    </message>
</context>
<context>
    <name>PeriodFrame</name>
    <message>
        <source>View whole log</source>
        <translation>Alles zeigen</translation>
    </message>
    <message>
        <source>View log from:</source>
        <translation>Zeitraum von:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>End of log</source>
        <translation>Bis Ende</translation>
    </message>
    <message>
        <source>Period shown</source>
        <translation>Angezeigter Zeitraum</translation>
    </message>
    <message>
        <source>Shows every connection of the log.</source>
        <translation>Zeigt alle Verbindungen des Protokolls.</translation>
    </message>
    <message>
        <source>Shows the connections from the first day to the last day given.</source>
        <translation>Zeigt die Verbindungen vom ersten bis zum letzten angegebenen Tag.</translation>
    </message>
    <message>
        <source>View log from</source>
        <translation>Zeitraum von</translation>
    </message>
    <message>
        <source>The first day shown, as a short date.</source>
        <translation>Der erste angezeigte Tag, als kurzes Datum.</translation>
    </message>
    <message>
        <source>View log to</source>
        <translation>Zeitraum bis</translation>
    </message>
    <message>
        <source>The last day shown, as a short date. Not used while End of log is checked.</source>
        <translation>Der letzte angezeigte Tag, als kurzes Datum. Nicht verwendet, solange „Bis Ende“ aktiviert ist.</translation>
    </message>
    <message>
        <source>The period shown runs to the end of the log, however it grows.</source>
        <translation>Der angezeigte Zeitraum reicht bis zum Ende des Protokolls, auch wenn es wächst.</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Transmitted</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Communic.</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Anbieter</translation>
    </message>
    <message>
        <source>Connection Up </source>
        <translation>Verbindungsbeginn </translation>
    </message>
    <message>
        <source>Connection Down</source>
        <translation>Verbindungsende</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Byte</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Printing log...</source>
        <translation>Protokoll wird gedruckt...</translation>
    </message>
    <message>
        <source>Internet Usage Log</source>
        <translation>Internet-Nutzungsprotokoll</translation>
    </message>
    <message>
        <source>Sum: %1</source>
        <translation>Summe: %1</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>Printing Log...</source>
        <translation>Protokoll wird gedruckt...</translation>
    </message>
</context>
<context>
    <name>RatePicture</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
</context>
<context>
    <name>ServiceCostsDialog</name>
    <message>
        <source>Service Costs</source>
        <translation>Anbieterkosten</translation>
    </message>
    <message>
        <source>Enabled / Disabled</source>
        <translation>Ein / Aus</translation>
    </message>
    <message>
        <source>Service costs</source>
        <translation>Anbieterkosten</translation>
    </message>
    <message>
        <source>Checked when the provider&apos;s costs are computed.</source>
        <translation>Aktiviert, wenn Anbieterkosten berechnet werden.</translation>
    </message>
    <message>
        <source>Service Costs (Payed to your Internet Service Provider)</source>
        <translation>Anbieterkosten (an Ihren Internetanbieter gezahlt)</translation>
    </message>
    <message>
        <source>Charge Applied Each Connection:</source>
        <translation>Gebühr je Verbindung:</translation>
    </message>
    <message>
        <source>Charge per connection</source>
        <translation>Gebühr je Verbindung</translation>
    </message>
    <message>
        <source>Charge Applied Each Time Period Connected:</source>
        <translation>Gebühr je Zeiteinheit der Verbindung:</translation>
    </message>
    <message>
        <source>Charge per time connected</source>
        <translation>Gebühr je Zeiteinheit der Verbindung</translation>
    </message>
    <message>
        <source>Time period of the charge</source>
        <translation>Zeiteinheit der Gebühr</translation>
    </message>
    <message>
        <source>Flat Rate Charged Once Per Period:</source>
        <translation>Pauschale einmal je Zeitraum:</translation>
    </message>
    <message>
        <source>Flat rate per period</source>
        <translation>Pauschale je Zeitraum</translation>
    </message>
    <message>
        <source>Period of the flat rate</source>
        <translation>Zeitraum der Pauschale</translation>
    </message>
    <message>
        <source>Charge Applied on Data:</source>
        <translation>Gebühr für Daten:</translation>
    </message>
    <message>
        <source>Charge per megabyte</source>
        <translation>Gebühr je Megabyte</translation>
    </message>
    <message>
        <source>Mb</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Rounding </source>
        <translation>Rundung </translation>
    </message>
    <message>
        <source>Calculate exactly</source>
        <translation>Genau berechnen</translation>
    </message>
    <message>
        <source>Round up to full minutes</source>
        <translation>Auf volle Minuten aufrunden</translation>
    </message>
    <message>
        <source>Every connection&apos;s time is rounded up to whole minutes.</source>
        <translation>Die Zeit jeder Verbindung wird auf volle Minuten aufgerundet.</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Currency: %1</source>
        <translation>Währung: %1</translation>
    </message>
    <message>
        <source>Charged once for every connection.</source>
        <translation>Wird einmal je Verbindung berechnet.</translation>
    </message>
    <message>
        <source>Charged for every time period connected, chosen in the list beside.</source>
        <translation>Wird je Zeiteinheit der Verbindung berechnet; die Zeiteinheit wählen Sie in der Liste daneben.</translation>
    </message>
    <message>
        <source>Charged once for every period, chosen in the list beside.</source>
        <translation>Wird einmal je Zeitraum berechnet; den Zeitraum wählen Sie in der Liste daneben.</translation>
    </message>
    <message>
        <source>Charged for every megabyte, sent and received together.</source>
        <translation>Wird je Megabyte berechnet, gesendete und empfangene Daten zusammengezählt.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The billing period starts on a day from 1 to 31, or on &quot;last&quot;, the month&apos;s last day.</source>
        <translation>Der Abrechnungszeitraum beginnt an einem Tag von 1 bis 31 oder mit &quot;letzter&quot; (auch &quot;last&quot;) am letzten Tag des Monats.</translation>
    </message>
    <message>
        <source>The budget is an amount of money, 0 or more. Leave the box empty for no budget.</source>
        <translation>Das Budget ist ein Geldbetrag ab 0. Lassen Sie das Feld leer, wenn es kein Budget geben soll.</translation>
    </message>
    <message>
        <source>The data allowance is an amount of megabytes (MB) from 0 to 9223372036854. Leave the box empty for no allowance.</source>
        <translation>Das Datenvolumen ist eine Anzahl Megabyte (MB) von 0 bis 9223372036854. Lassen Sie das Feld leer, wenn es kein Datenvolumen geben soll.</translation>
    </message>
    <message>
        <source>The data allowance is an amount of gigabytes (GB) from 0 to 9223372036. Leave the box empty for no allowance.</source>
        <translation>Das Datenvolumen ist eine Anzahl Gigabyte (GB) von 0 bis 9223372036. Lassen Sie das Feld leer, wenn es kein Datenvolumen geben soll.</translation>
    </message>
    <message>
        <source>The data allowance is an amount of mebibytes (MiB) from 0 to 8796093022207. Leave the box empty for no allowance.</source>
        <translation>Das Datenvolumen ist eine Anzahl Mebibyte (MiB) von 0 bis 8796093022207. Lassen Sie das Feld leer, wenn es kein Datenvolumen geben soll.</translation>
    </message>
    <message>
        <source>The data allowance is an amount of gibibytes (GiB) from 0 to 8589934591. Leave the box empty for no allowance.</source>
        <translation>Das Datenvolumen ist eine Anzahl Gibibyte (GiB) von 0 bis 8589934591. Lassen Sie das Feld leer, wenn es kein Datenvolumen geben soll.</translation>
    </message>
    <message>
        <source>The time allowance is a whole number of minutes from 0 to 153722867280912930. Leave the box empty for no allowance.</source>
        <translation>Das Zeitkontingent ist eine ganze Anzahl Minuten von 0 bis 153722867280912930. Lassen Sie das Feld leer, wenn es kein Zeitkontingent geben soll.</translation>
    </message>
    <message>
        <source>Billing: first day of the period</source>
        <translation>Abrechnung: erster Tag des Zeitraums</translation>
    </message>
    <message>
        <source>Billing: budget</source>
        <translation>Abrechnung: Budget</translation>
    </message>
    <message>
        <source>Billing: data allowance</source>
        <translation>Abrechnung: Datenvolumen</translation>
    </message>
    <message>
        <source>Billing: time allowance</source>
        <translation>Abrechnung: Zeitkontingent</translation>
    </message>
    <message>
        <source>The holiday Date box holds no date that exists.<byte value="xd"/>Type the holiday as YYYY-MM-DD, such as 2024-12-25, or as MM-DD for every year, such as 12-25.</source>
        <translation>Das Feld „Datum“ des Feiertags enthält kein gültiges Datum.<byte value="xd"/>Geben Sie den Feiertag als JJJJ-MM-TT ein, z. B. 2024-12-25, oder als MM-TT für jedes Jahr, z. B. 12-25.</translation>
    </message>
    <message>
        <source>Additional connect time</source>
        <translation>Verbindungsaufbauzeit</translation>
    </message>
    <message>
        <source>Communication costs: on or off</source>
        <translation>Telefonkosten: ein oder aus</translation>
    </message>
    <message>
        <source>Communication costs: charge per connection</source>
        <translation>Telefonkosten: Pauschale je Verbindung</translation>
    </message>
    <message>
        <source>Communication costs: rate delay</source>
        <translation>Telefonkosten: Frist des verzögerten Tarifs</translation>
    </message>
    <message>
        <source>Communication costs: holidays&apos; weekday</source>
        <translation>Telefonkosten: Wochentag der Feiertage</translation>
    </message>
    <message>
        <source>Service costs: on or off</source>
        <translation>Anbieterkosten: ein oder aus</translation>
    </message>
    <message>
        <source>Service costs: charge per connection</source>
        <translation>Anbieterkosten: Gebühr je Verbindung</translation>
    </message>
    <message>
        <source>Service costs: charge per minute</source>
        <translation>Anbieterkosten: Gebühr je Minute</translation>
    </message>
    <message>
        <source>Service costs: flat charge per month</source>
        <translation>Anbieterkosten: Pauschale je Monat</translation>
    </message>
    <message>
        <source>Service costs: rounding up to minutes</source>
        <translation>Anbieterkosten: Aufrunden auf volle Minuten</translation>
    </message>
    <message>
        <source>Service costs: charge per megabyte</source>
        <translation>Anbieterkosten: Gebühr je Megabyte</translation>
    </message>
    <message>
        <source>Communication costs: rate of zone %1</source>
        <translation>Telefonkosten: Tarif der Zone %1</translation>
    </message>
    <message>
        <source>Are you sure you want to save new settings?</source>
        <translation>Möchten Sie die neuen Einstellungen wirklich speichern?</translation>
    </message>
    <message>
        <source>Data Not Valid! </source>
        <translation>Ungültige Daten! </translation>
    </message>
    <message>
        <source>Not a Valid Value! </source>
        <translation>Kein gültiger Wert! </translation>
    </message>
    <message>
        <source>The new settings are in use but could not be saved.<byte value="xd"/>They will be lost when the program ends.</source>
        <translation>Die neuen Einstellungen werden verwendet, konnten aber nicht gespeichert werden.<byte value="xd"/>Sie gehen verloren, wenn das Programm beendet wird.</translation>
    </message>
    <message>
        <source>This setting cannot be read:</source>
        <translation>Diese Einstellung kann nicht gelesen werden:</translation>
    </message>
    <message>
        <source>These settings cannot be read:</source>
        <translation>Diese Einstellungen können nicht gelesen werden:</translation>
    </message>
    <message>
        <source>Until it is entered again in its dialog, the program counts it as not set.</source>
        <translation>Bis zur erneuten Eingabe im zugehörigen Dialog behandelt das Programm sie als nicht festgelegt.</translation>
    </message>
    <message>
        <source>last</source>
        <extracomment>One lower-case word without spaces: the user types it into the box.</extracomment>
        <translation>letzter</translation>
    </message>
</context>
<context>
    <name>Sources</name>
    <message>
        <source>The pppd log was not found. Choose another source in Options.</source>
        <translation>Das pppd-Protokoll wurde nicht gefunden. Wählen Sie unter Optionen eine andere Quelle.</translation>
    </message>
    <message>
        <source>The pppd log could not be read.</source>
        <translation>Das pppd-Protokoll konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The log is only partly readable; not read: %1</source>
        <translation>Das Protokoll ist nur teilweise lesbar; nicht gelesen: %1</translation>
    </message>
    <message>
        <source>Parts of the system log cannot be read, and connections in them are missing:</source>
        <translation>Teile des Systemprotokolls können nicht gelesen werden; die Verbindungen darin fehlen:</translation>
    </message>
    <message>
        <source>Join the group &quot;adm&quot; and log in again, or choose a log file you may read in Options.</source>
        <translation>Treten Sie der Gruppe „adm“ bei und melden Sie sich neu an, oder wählen Sie unter Optionen eine lesbare Protokolldatei.</translation>
    </message>
    <message>
        <source>Permission denied: the system log cannot be read. Join the group &quot;adm&quot; (log files) or &quot;systemd-journal&quot; (the journal) and log in again, or choose a log file you may read in Options.</source>
        <translation>Zugriff verweigert: Das Systemprotokoll kann nicht gelesen werden. Treten Sie der Gruppe „adm“ (Protokolldateien) oder „systemd-journal“ (Journal) bei und melden Sie sich neu an, oder wählen Sie unter Optionen eine lesbare Protokolldatei.</translation>
    </message>
    <message>
        <source>The log holds no line of pppd: choose the log pppd writes to in Options.</source>
        <translation>Das Protokoll enthält keine Zeile von pppd: Wählen Sie unter Optionen das Protokoll, in das pppd schreibt.</translation>
    </message>
    <message>
        <source>Windows dial-up driver log</source>
        <translation>Windows-DFÜ-Treiberprotokoll</translation>
    </message>
    <message>
        <source>System journal (pppd)</source>
        <translation>Systemjournal (pppd)</translation>
    </message>
    <message>
        <source>pppd log files:</source>
        <translation>pppd-Protokolldateien:</translation>
    </message>
    <message>
        <source>%1: not found</source>
        <translation>%1: nicht gefunden</translation>
    </message>
    <message>
        <source>%1: permission denied</source>
        <translation>%1: Zugriff verweigert</translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <translation>%1: nicht lesbar</translation>
    </message>
    <message>
        <source>%1: damaged or cut short</source>
        <translation>%1: beschädigt oder abgeschnitten</translation>
    </message>
    <message>
        <source>pppd writes every connection to the system log by itself; there is no logging to switch on or off.</source>
        <translation>pppd schreibt jede Verbindung selbst ins Systemprotokoll; die Protokollierung lässt sich daher nicht ein- oder ausschalten.</translation>
    </message>
    <message>
        <source>Connections are read from pppd&apos;s entries in the system journal.</source>
        <translation>Die Verbindungen werden aus den pppd-Einträgen im Systemjournal gelesen.</translation>
    </message>
    <message>
        <source>Connections are read from pppd&apos;s log file %1.</source>
        <translation>Die Verbindungen werden aus der pppd-Protokolldatei %1 gelesen.</translation>
    </message>
    <message>
        <source>dialtally-recorder stores NetworkManager&apos;s connections as they happen; there is no logging to switch on or off.</source>
        <translation>dialtally-recorder speichert die Verbindungen von NetworkManager, während sie bestehen; es gibt keine Protokollierung zum Ein- oder Ausschalten.</translation>
    </message>
    <message>
        <source>NetworkManager (live)</source>
        <translation>NetworkManager (live)</translation>
    </message>
    <message>
        <source>dialtally-recorder is running and stores NetworkManager&apos;s connections as they happen.</source>
        <translation>dialtally-recorder läuft und speichert die Verbindungen von NetworkManager, während sie bestehen.</translation>
    </message>
    <message>
        <source>dialtally-recorder is not running, so no connection of NetworkManager is stored. To start it now and at every login, run:<byte value="xd"/><byte value="xd"/>systemctl --user enable --now dialtally-recorder</source>
        <translation>dialtally-recorder läuft nicht, daher wird keine Verbindung von NetworkManager gespeichert. So starten Sie ihn jetzt und bei jeder Anmeldung:<byte value="xd"/><byte value="xd"/>systemctl --user enable --now dialtally-recorder</translation>
    </message>
    <message>
        <source>NetworkManager is running, and pppd has logged no connection. Count NetworkManager&apos;s metered links with dialtally-recorder?<byte value="xd"/><byte value="xd"/>To start the recorder now and at every login, run:<byte value="xd"/><byte value="xd"/>systemctl --user enable --now dialtally-recorder</source>
        <translation>NetworkManager läuft, und pppd hat keine Verbindung protokolliert. Sollen die getakteten Verbindungen von NetworkManager mit dialtally-recorder gezählt werden?<byte value="xd"/><byte value="xd"/>So starten Sie die Aufzeichnung jetzt und bei jeder Anmeldung:<byte value="xd"/><byte value="xd"/>systemctl --user enable --now dialtally-recorder</translation>
    </message>
    <message>
        <source>Connections are read from dialtally-recorder.</source>
        <translation>Die Verbindungen werden von dialtally-recorder gelesen.</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>no limit</source>
        <translation>unbegrenzt</translation>
    </message>
</context>
<context>
    <name>StatisticsPage</name>
    <message>
        <source>Connection Log Analyzis</source>
        <translation>Analyse des Verbindungsprotokolls</translation>
    </message>
    <message>
        <source>Time period:</source>
        <translation>Zeitraum:</translation>
    </message>
    <message>
        <source>Time period, from</source>
        <translation>Zeitraum, von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Time period, to</source>
        <translation>Zeitraum, bis</translation>
    </message>
    <message>
        <source>Communication Statistics:</source>
        <translation>Verbindungsstatistik:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Longest Connection:</source>
        <translation>Längste Verbindung:</translation>
    </message>
    <message>
        <source>Longest connection, start</source>
        <translation>Längste Verbindung, Beginn</translation>
    </message>
    <message>
        <source>Longest connection, end</source>
        <translation>Längste Verbindung, Ende</translation>
    </message>
    <message>
        <source>Longest connection, minutes</source>
        <translation>Längste Verbindung, Minuten</translation>
    </message>
    <message>
        <source>Shortest Connection:</source>
        <translation>Kürzeste Verbindung:</translation>
    </message>
    <message>
        <source>Shortest connection, start</source>
        <translation>Kürzeste Verbindung, Beginn</translation>
    </message>
    <message>
        <source>Shortest connection, end</source>
        <translation>Kürzeste Verbindung, Ende</translation>
    </message>
    <message>
        <source>Shortest connection, minutes</source>
        <translation>Kürzeste Verbindung, Minuten</translation>
    </message>
    <message>
        <source>Average Connection Time:</source>
        <translation>Mittlere Dauer:</translation>
    </message>
    <message>
        <source>Average connection time, minutes</source>
        <translation>Mittlere Verbindungsdauer, Minuten</translation>
    </message>
    <message>
        <source>Number of Sessions:</source>
        <translation>Verbindungen:</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>Anzahl der Verbindungen</translation>
    </message>
    <message>
        <source>Communication Errors During Time Period:</source>
        <translation>Übertragungsfehler im Zeitraum:</translation>
    </message>
    <message>
        <source>CRC Errors</source>
        <translation>CRC-Fehler</translation>
    </message>
    <message>
        <source>Overrun Errors</source>
        <translation>Überlauffehler</translation>
    </message>
    <message>
        <source>Timeout Errors</source>
        <translation>Timeout-Fehler</translation>
    </message>
    <message>
        <source>Framing Errors</source>
        <translation>Rahmenfehler</translation>
    </message>
    <message>
        <source>Alignment Errors</source>
        <translation>Ausrichtungsfehler</translation>
    </message>
    <message>
        <source>Buffer Overrun Errors</source>
        <translation>Pufferüberläufe</translation>
    </message>
    <message>
        <source>Incomplete Packets</source>
        <translation>Unvollst. Pakete</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Scroll the statistics</source>
        <translation>Statistik blättern</translation>
    </message>
    <message>
        <source>The analysis of the connections shown and, below it, the billing period under way. The arrow keys scroll.</source>
        <translation>Die Analyse der angezeigten Verbindungen und darunter der laufende Abrechnungszeitraum. Mit den Pfeiltasten blättern Sie.</translation>
    </message>
    <message>
        <source>This Billing Period</source>
        <translation>Aktueller Abrechnungszeitraum</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Zeitraum:</translation>
    </message>
    <message>
        <source>Billing period</source>
        <translation>Abrechnungszeitraum</translation>
    </message>
    <message>
        <source>Days left:</source>
        <translation>Resttage:</translation>
    </message>
    <message>
        <source>Days left</source>
        <translation>Resttage</translation>
    </message>
    <message>
        <source>So far</source>
        <translation>Bisher</translation>
    </message>
    <message>
        <source>By the period&apos;s end</source>
        <translation>Bis Zeitraumende</translation>
    </message>
    <message>
        <source>Left per day</source>
        <translation>Rest je Tag</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Nutzung:</translation>
    </message>
    <message>
        <source>Usage so far</source>
        <translation>Nutzung bisher</translation>
    </message>
    <message>
        <source>Usage by the period&apos;s end</source>
        <translation>Nutzung bis Zeitraumende</translation>
    </message>
    <message>
        <source>Usage left per day</source>
        <translation>Nutzung, Rest je Tag</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Daten:</translation>
    </message>
    <message>
        <source>Data so far</source>
        <translation>Daten bisher</translation>
    </message>
    <message>
        <source>Data by the period&apos;s end</source>
        <translation>Daten bis Zeitraumende</translation>
    </message>
    <message>
        <source>Data left per day</source>
        <translation>Daten, Rest pro Tag</translation>
    </message>
    <message>
        <source>Costs:</source>
        <translation>Kosten:</translation>
    </message>
    <message>
        <source>Costs so far</source>
        <translation>Kosten bisher</translation>
    </message>
    <message>
        <source>Costs by the period&apos;s end</source>
        <translation>Kosten bis Zeitraumende</translation>
    </message>
    <message>
        <source>Budget left per day</source>
        <translation>Budget, Rest pro Tag</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Reading Log...</source>
        <translation>Protokoll wird gelesen...</translation>
    </message>
    <message>
        <source>Updating Log...</source>
        <translation>Protokoll wird aktualisiert...</translation>
    </message>
    <message>
        <source>Reading log..</source>
        <translation>Protokoll wird gelesen..</translation>
    </message>
    <message>
        <source>Analysing log..</source>
        <translation>Protokoll wird analysiert..</translation>
    </message>
    <message>
        <source>Updating user interface..</source>
        <translation>Oberfläche wird aktualisiert..</translation>
    </message>
    <message>
        <source>Connected since %1: %2, %3</source>
        <translation>Verbunden seit %1: %2, %3</translation>
    </message>
    <message>
        <source>Up since %1 when dialtally-recorder last counted: %2, %3</source>
        <translation>Verbunden seit %1, zuletzt von dialtally-recorder gezählt: %2, %3</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Nutzung</translation>
    </message>
    <message>
        <source>Com. Costs</source>
        <translation>Tel. Kosten</translation>
    </message>
    <message>
        <source>Serv. Costs</source>
        <translation>Anb. Kosten</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Transmitted</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>AVERAGES:</source>
        <translation>MITTELWERTE:</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 Mb</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 Kb</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>%1 byte</source>
        <translation>%1 Byte</translation>
    </message>
</context>
<context>
    <name>UsageTray</name>
    <message>
        <source>Billing period %1:
%2, %3, %4 so far</source>
        <translation>Abrechnungszeitraum %1:
%2, %3, %4 bisher</translation>
    </message>
    <message>
        <source>Limit reached: %1</source>
        <translation>Grenze erreicht: %1</translation>
    </message>
    <message>
        <source>Limit near: %1</source>
        <translation>Grenze bald erreicht: %1</translation>
    </message>
</context>
<context>
    <name>ValueLabel</name>
    <message>
        <source>%1: none</source>
        <translation>%1: kein Wert</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Warnings</name>
    <message>
        <source>%1 of %2 minutes</source>
        <translation>%1 von %2 Minuten</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>At this rate the budget runs out on %1: %2 used so far.</source>
        <translation>Bei diesem Verbrauch ist das Budget am %1 aufgebraucht: %2 bisher verbraucht.</translation>
    </message>
    <message>
        <source>At this rate the data allowance runs out on %1: %2 used so far.</source>
        <translation>Bei diesem Verbrauch ist das Datenvolumen am %1 aufgebraucht: %2 bisher verbraucht.</translation>
    </message>
    <message>
        <source>At this rate the time allowance runs out on %1: %2 used so far.</source>
        <translation>Bei diesem Verbrauch ist das Zeitkontingent am %1 aufgebraucht: %2 bisher verbraucht.</translation>
    </message>
    <message>
        <source>The budget of this billing period is used up: %1.</source>
        <translation>Das Budget dieses Abrechnungszeitraums ist aufgebraucht: %1.</translation>
    </message>
    <message>
        <source>The data allowance of this billing period is used up: %1.</source>
        <translation>Das Datenvolumen dieses Abrechnungszeitraums ist aufgebraucht: %1.</translation>
    </message>
    <message>
        <source>The time allowance of this billing period is used up: %1.</source>
        <translation>Das Zeitkontingent dieses Abrechnungszeitraums ist aufgebraucht: %1.</translation>
    </message>
    <message>
        <source>%1 % of the budget of this billing period is used: %2.</source>
        <translation>%1 % des Budgets dieses Abrechnungszeitraums sind verbraucht: %2.</translation>
    </message>
    <message>
        <source>%1 % of the data allowance of this billing period is used: %2.</source>
        <translation>%1 % des Datenvolumens dieses Abrechnungszeitraums sind verbraucht: %2.</translation>
    </message>
    <message>
        <source>%1 % of the time allowance of this billing period is used: %2.</source>
        <translation>%1 % des Zeitkontingents dieses Abrechnungszeitraums sind verbraucht: %2.</translation>
    </message>
    <message>
        <source>Budget %1 %</source>
        <translation>Budget %1 %</translation>
    </message>
    <message>
        <source>Data %1 %</source>
        <translation>Daten %1 %</translation>
    </message>
    <message>
        <source>Time %1 %</source>
        <translation>Zeit %1 %</translation>
    </message>
</context>
</TS>
