<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ChannelListPrinter</name>
    <message>
        <source>PAGE %1</source>
        <translation>SEITE %1</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>Senderliste</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Channels</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>TV and radio</source>
        <translation>TV und Radio</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>CSV for spreadsheets (.csv)</source>
        <translation>CSV für Tabellenkalkulation (.csv)</translation>
    </message>
    <message>
        <source>VDR channels.conf (.conf)</source>
        <translation>VDR channels.conf (.conf)</translation>
    </message>
</context>
<context>
    <name>OrderLikeAnotherList</name>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>TV and radio</source>
        <translation>TV und Radio</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Keep at the end</source>
        <translation>Am Ende lassen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Channels not in the list</source>
        <translation>Sender, die nicht in der Liste sind</translation>
    </message>
    <message>
        <source>Copy favourite groups</source>
        <translation>Favoritengruppen kopieren</translation>
    </message>
    <message>
        <source>Copy locks</source>
        <translation>Sperren kopieren</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PrintRunner</name>
    <message>
        <source>the file was cut short while it was written (is the disk full or a size limit set?)</source>
        <translation>die Datei wurde beim Schreiben abgeschnitten (ist der Datenträger voll oder ein Größenlimit gesetzt?)</translation>
    </message>
    <message>
        <source>the pages could not be printed</source>
        <translation>die Seiten konnten nicht gedruckt werden</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>die Seiten konnten nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>The PDF file %1 was not written: %2.</source>
        <translation>Die PDF-Datei %1 wurde nicht geschrieben: %2.</translation>
    </message>
    <message>
        <source>An earlier file of that name is unchanged. Free some space or choose another folder, then print again.</source>
        <translation>Eine frühere Datei mit diesem Namen ist unverändert. Schaffen Sie Platz oder wählen Sie einen anderen Ordner und drucken Sie erneut.</translation>
    </message>
    <message>
        <source>Printing failed: %1.</source>
        <translation>Drucken fehlgeschlagen: %1.</translation>
    </message>
    <message>
        <source>Check the printer, then print again.</source>
        <translation>Prüfen Sie den Drucker und drucken Sie erneut.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>ReceiverCommands</name>
    <message>
        <source>
What the receiver held before is kept in %1.</source>
        <translation>
Der vorherige Inhalt des Receivers ist in %1 gesichert.</translation>
    </message>
    <message>
        <source>The receiver&apos;s list could not be read: %1</source>
        <translation>Die Liste des Receivers konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The received list will replace %1. Save your changes to %1 first?</source>
        <translation>Die empfangene Liste ersetzt %1. Änderungen an %1 vorher speichern?</translation>
    </message>
    <message>
        <source>Receive from Receiver</source>
        <translation>Vom Receiver empfangen</translation>
    </message>
    <message>
        <source>The receiver&apos;s list was received, but no backup of it could be kept: %1
Save the list to keep it.</source>
        <translation>Die Liste des Receivers wurde empfangen, aber es konnte keine Sicherung davon angelegt werden: %1
Speichern Sie die Liste, um sie zu behalten.</translation>
    </message>
    <message>
        <source>Untitled (received from the receiver)</source>
        <translation>Unbenannt (vom Receiver empfangen)</translation>
    </message>
    <message>
        <source>The received list was not opened; it is kept in %1.</source>
        <translation>Die empfangene Liste wurde nicht geöffnet; sie ist in %1 gesichert.</translation>
    </message>
    <message>
        <source>The received list is not a correct SDX database.</source>
        <translation>Die empfangene Liste ist keine gültige SDX-Datenbank.</translation>
    </message>
    <message>
        <source>An empty list cannot be sent to the receiver: add satellites or channels first.</source>
        <translation>Eine leere Liste kann nicht an den Receiver gesendet werden: Fügen Sie zuerst Satelliten oder Sender hinzu.</translation>
    </message>
    <message>
        <source>This list is larger than the receiver&apos;s 1 MiB buffer and cannot be sent: delete some channels first.</source>
        <translation>Diese Liste ist größer als der 1-MiB-Puffer des Receivers und kann nicht gesendet werden: Löschen Sie zuerst einige Sender.</translation>
    </message>
    <message>
        <source>Send to Receiver: reading the receiver&apos;s list</source>
        <translation>An Receiver senden: Liste des Receivers wird gelesen</translation>
    </message>
    <message>
        <source>Nothing was sent, because the receiver&apos;s list could not be kept as a backup: %1</source>
        <translation>Es wurde nichts gesendet, da die Liste des Receivers nicht gesichert werden konnte: %1</translation>
    </message>
    <message>
        <source>The receiver&apos;s list is not a correct SDX database, so it cannot be compared; it is kept in %1.
Send this list anyway?</source>
        <translation>Die Liste des Receivers ist keine gültige SDX-Datenbank und kann daher nicht verglichen werden; sie ist in %1 gesichert.
Diese Liste trotzdem senden?</translation>
    </message>
    <message>
        <source>What will change on the receiver</source>
        <translation>Was sich auf dem Receiver ändert</translation>
    </message>
    <message>
        <source>Send to Receiver</source>
        <translation>An Receiver senden</translation>
    </message>
    <message>
        <source>Sending was stopped: the receiver may now hold an incomplete list.</source>
        <translation>Das Senden wurde abgebrochen: Der Receiver enthält jetzt möglicherweise eine unvollständige Liste.</translation>
    </message>
    <message>
        <source>The list could not be sent to the receiver: %1</source>
        <translation>Die Liste konnte nicht an den Receiver gesendet werden: %1</translation>
    </message>
    <message>
        <source>The list was sent to the receiver.</source>
        <translation>Die Liste wurde an den Receiver gesendet.</translation>
    </message>
    <message>
        <source>Send to Receiver: reading the list back</source>
        <translation>An Receiver senden: Liste wird zur Prüfung zurückgelesen</translation>
    </message>
    <message>
        <source>The list was sent, but it could not be read back to check it: %1</source>
        <translation>Die Liste wurde gesendet, konnte aber zur Prüfung nicht zurückgelesen werden: %1</translation>
    </message>
    <message>
        <source>The receiver does not hold the list that was sent: %1. Send it again.</source>
        <translation>Der Receiver enthält nicht die gesendete Liste: %1. Senden Sie sie erneut.</translation>
    </message>
    <message>
        <source>No backup of a receiver&apos;s list has been kept yet. Receive from Receiver and Send to Receiver keep them in %1.</source>
        <translation>Es wurde noch keine Sicherung einer Receiver-Liste angelegt. &quot;Vom Receiver empfangen&quot; und &quot;An Receiver senden&quot; legen sie in %1 ab.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read: %2.</source>
        <translation>Die Sicherung %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read: it %2.</source>
        <translation>Die Sicherung %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Untitled (backup of the receiver&apos;s list of %1)</source>
        <translation>Unbenannt (Sicherung der Receiver-Liste vom %1)</translation>
    </message>
    <message>
        <source>Changes from %1 to this list</source>
        <translation>Änderungen von %1 zu dieser Liste</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>SDX Files</source>
        <translation>SDX-Dateien</translation>
    </message>
    <message>
        <source>Bin Files</source>
        <translation>BIN-Dateien</translation>
    </message>
    <message>
        <source>Channel Lists</source>
        <translation>Senderlisten</translation>
    </message>
    <message>
        <source>VDR channels.conf</source>
        <translation>VDR channels.conf</translation>
    </message>
    <message>
        <source>CSV Files</source>
        <translation>CSV-Dateien</translation>
    </message>
    <message>
        <source>HTM Files</source>
        <translation>HTM-Dateien</translation>
    </message>
    <message>
        <source>VDR Channel Lists</source>
        <translation>VDR-Senderlisten</translation>
    </message>
    <message>
        <source>JPG Files</source>
        <translation>JPG-Dateien</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>The %1 translation is missing from %2, so the windows stay in English. Reinstall the program to get it back.</source>
        <translation>Die Übersetzung %1 fehlt in %2, daher bleiben die Fenster auf Englisch. Installieren Sie das Programm neu, um sie wiederherzustellen.</translation>
    </message>
    <message>
        <source>%1 was changed by another program.
Reload it?</source>
        <translation>%1 wurde von einem anderen Programm geändert.
Neu laden?</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Save will ask before replacing it.</source>
        <translation>%1 wurde von einem anderen Programm geändert. Beim Speichern wird vor dem Ersetzen nachgefragt.</translation>
    </message>
    <message>
        <source>Unsaved changes to %1 from %2 were recovered. Open them?</source>
        <translation>Nicht gespeicherte Änderungen an %1 vom %2 wurden wiederhergestellt. Öffnen?</translation>
    </message>
    <message>
        <source>Keep the recovered changes to %1 for later?
No deletes them.</source>
        <translation>Die wiederhergestellten Änderungen an %1 für später aufbewahren?
&quot;Nein&quot; löscht sie.</translation>
    </message>
    <message>
        <source>The recovered changes to %1 cannot be read (%2).
The copy is kept in %3; remove it there when it is no longer needed.</source>
        <translation>Die wiederhergestellten Änderungen an %1 können nicht gelesen werden (%2).
Die Kopie bleibt in %3; entfernen Sie sie dort, wenn sie nicht mehr benötigt wird.</translation>
    </message>
    <message>
        <source>its description is damaged</source>
        <translation>Beschreibung beschädigt</translation>
    </message>
    <message>
        <source>it is not a correct SDX file</source>
        <translation>keine gültige SDX-Datei</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>ist ein Ordner</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>ist keine normale Datei</translation>
    </message>
    <message>
        <source>is larger than %1</source>
        <translation>ist größer als %1</translation>
    </message>
    <message>
        <source>is larger than the largest SDX file (%1 bytes: the %2-byte header and at most %3 of compressed data)</source>
        <translation>ist größer als die größte SDX-Datei (%1 Bytes: %2 Bytes Kopf und höchstens %3 komprimierte Daten)</translation>
    </message>
    <message>
        <source>Permission denied: %1</source>
        <translation>Zugriff verweigert: %1</translation>
    </message>
    <message>
        <source>Permission denied: %1 (owner %2, group %3, mode %4)</source>
        <translation>Zugriff verweigert: %1 (Besitzer %2, Gruppe %3, Modus %4)</translation>
    </message>
    <message>
        <source>Permission denied: %1 may be used by the members of the group &quot;%2&quot;.
You are a member, but this session began before you were added: log out and log in again.</source>
        <translation>Zugriff verweigert: %1 darf von den Mitgliedern der Gruppe &quot;%2&quot; benutzt werden.
Sie sind Mitglied, aber diese Sitzung begann, bevor Sie hinzugefügt wurden: Melden Sie sich ab und wieder an.</translation>
    </message>
    <message>
        <source>Permission denied: %1 may be used by the members of the group &quot;%2&quot;.
Add yourself to it with &quot;sudo usermod -aG %2 $USER&quot;, then log out and log in again.</source>
        <translation>Zugriff verweigert: %1 darf von den Mitgliedern der Gruppe &quot;%2&quot; benutzt werden.
Fügen Sie sich mit &quot;sudo usermod -aG %2 $USER&quot; hinzu, melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <source>ModemManager opens USB serial adapters to look for modems. Stop it with &quot;sudo systemctl stop ModemManager&quot;, or remove it if you have no modem.</source>
        <translation>ModemManager öffnet USB-Seriell-Adapter, um nach Modems zu suchen. Beenden Sie ihn mit &quot;sudo systemctl stop ModemManager&quot; oder entfernen Sie ihn, wenn Sie kein Modem haben.</translation>
    </message>
    <message>
        <source>brltty takes USB serial adapters for Braille displays. Remove it with &quot;sudo apt remove brltty&quot; if you do not use a Braille display.</source>
        <translation>brltty belegt USB-Seriell-Adapter für Braillezeilen. Entfernen Sie es mit &quot;sudo apt remove brltty&quot;, wenn Sie keine Braillezeile verwenden.</translation>
    </message>
    <message>
        <source>The device is in use by a process of another user, which this program may not look at.</source>
        <translation>Das Gerät wird von einem Prozess eines anderen Benutzers verwendet, den dieses Programm nicht einsehen darf.</translation>
    </message>
    <message>
        <source>The device is in use by another program.</source>
        <translation>Das Gerät wird von einem anderen Programm verwendet.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>The device is in use by process %1.</source>
        <translation>Das Gerät wird von Prozess %1 verwendet.</translation>
    </message>
    <message>
        <source>The device is in use by processes %1.</source>
        <translation>Das Gerät wird von den Prozessen %1 verwendet.</translation>
    </message>
    <message>
        <source>No such device: %1</source>
        <translation>Gerät nicht vorhanden: %1</translation>
    </message>
    <message>
        <source>Not a serial device: %1 (%2)</source>
        <translation>Kein serielles Gerät: %1 (%2)</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: %2.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>No file can be written in %1: %2.</source>
        <translation>In %1 kann keine Datei geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The copy could not be written in %1: %2.</source>
        <translation>Die Kopie konnte nicht in %1 geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The copy could not be named %1: %2.</source>
        <translation>Die Kopie konnte nicht in %1 umbenannt werden: %2.</translation>
    </message>
    <message>
        <source>Too many copies of the same second in %1.</source>
        <translation>Zu viele Kopien aus derselben Sekunde in %1.</translation>
    </message>
    <message>
        <source>data block %1</source>
        <translation>Datenblock %1</translation>
    </message>
    <message>
        <source>header %1</source>
        <translation>Header %1</translation>
    </message>
    <message>
        <source>Add to FAV%1</source>
        <translation>Zu FAV%1 hinzufügen</translation>
    </message>
    <message>
        <source>Remove from FAV%1</source>
        <translation>Aus FAV%1 entfernen</translation>
    </message>
    <message>
        <source>Favor are full,can not store more favor</source>
        <translation>Favoriten sind voll, keine weiteren Favoriten möglich</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Video-PID</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Audio-PID</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Entsperrt</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No duplicate channels among the TV channels.</source>
        <translation>Keine doppelten Sender unter den TV-Sendern.</translation>
    </message>
    <message>
        <source>No duplicate channels among the radio channels.</source>
        <translation>Keine doppelten Sender unter den Radiosendern.</translation>
    </message>
    <message>
        <source>Channels are full,can&apos;t append</source>
        <translation>Senderliste ist voll, kein weiterer Sender möglich</translation>
    </message>
    <message>
        <source>Infomation</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Sender hinzufügen</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Sender bearbeiten</translation>
    </message>
    <message>
        <source>Are you sure to delete channel ?</source>
        <translation>Sender wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete Channels</source>
        <translation>Sender löschen</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>Swap Channel</source>
        <translation>Sender tauschen</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Sender verschieben</translation>
    </message>
    <message>
        <source>Sort Channels</source>
        <translation>Sender sortieren</translation>
    </message>
    <message>
        <source>Sort Channels by Transponder</source>
        <translation>Sender nach Transponder sortieren</translation>
    </message>
    <message>
        <source>Sort Channels by Satellite</source>
        <translation>Sender nach Satellit sortieren</translation>
    </message>
    <message>
        <source>Lock Channels</source>
        <translation>Sender sperren</translation>
    </message>
    <message>
        <source>Unlock Channels</source>
        <translation>Sender entsperren</translation>
    </message>
    <message>
        <source>Mark Channels Scrambled</source>
        <translation>Sender als verschlüsselt markieren</translation>
    </message>
    <message>
        <source>Mark Channels Free</source>
        <translation>Sender als frei markieren</translation>
    </message>
    <message>
        <source>Move Channels</source>
        <translation>Sender verschieben</translation>
    </message>
    <message>
        <source>Delete Duplicates</source>
        <translation>Doppelte Sender löschen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Audio Languages are full</source>
        <translation>Audiosprachen sind voll</translation>
    </message>
    <message>
        <source>Please select item first</source>
        <translation>Bitte zuerst einen Eintrag auswählen</translation>
    </message>
    <message>
        <source>Do not find the transponder</source>
        <translation>Transponder nicht gefunden</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>tpId %1 (none)</source>
        <translation>tpId %1 (keiner)</translation>
    </message>
    <message>
        <source>Choose an SDX database, a VDR channels.conf or a CSV file as Export writes them.</source>
        <translation>Wählen Sie eine SDX-Datenbank, eine VDR channels.conf oder eine CSV-Datei, wie &quot;Exportieren&quot; sie schreibt.</translation>
    </message>
    <message>
        <source>Matched by service: %1</source>
        <translation>Nach Dienst zugeordnet: %1</translation>
    </message>
    <message>
        <source>Matched by name: %1</source>
        <translation>Nach Name zugeordnet: %1</translation>
    </message>
    <message>
        <source>Ambiguous names (left out): %1</source>
        <translation>Mehrdeutige Namen (ausgelassen): %1</translation>
    </message>
    <message>
        <source>Reference entries not found: %1</source>
        <translation>Nicht gefundene Referenzeinträge: %1</translation>
    </message>
    <message>
        <source>Channels not in the reference: %1 (to be deleted)</source>
        <translation>Sender, die nicht in der Referenz sind: %1 (werden gelöscht)</translation>
    </message>
    <message>
        <source>Channels not in the reference: %1 (kept at the end)</source>
        <translation>Sender, die nicht in der Referenz sind: %1 (bleiben am Ende)</translation>
    </message>
    <message>
        <source>Favourite groups this list does not have (not created): %1</source>
        <translation>Favoritengruppen, die diese Liste nicht hat (nicht angelegt): %1</translation>
    </message>
    <message>
        <source>Order Like Another List...</source>
        <translation>Wie andere Liste ordnen...</translation>
    </message>
    <message>
        <source>Order Like Another List</source>
        <translation>Wie andere Liste ordnen</translation>
    </message>
    <message>
        <source>Channel Lists (*.sdx *.conf *.csv)|*.sdx;*.conf;*.csv|SDX Files (*.sdx)|*.sdx|VDR channels.conf (*.conf)|*.conf|CSV Files (*.csv)|*.csv|All Files (*.*)|*.*||</source>
        <translation>Senderlisten (*.sdx *.conf *.csv)|*.sdx;*.conf;*.csv|SDX-Dateien (*.sdx)|*.sdx|VDR channels.conf (*.conf)|*.conf|CSV-Dateien (*.csv)|*.csv|Alle Dateien (*.*)|*.*||</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened.
Replace it with this list?</source>
        <translation>%1 wurde seit dem Öffnen von einem anderen Programm geändert.
Durch diese Liste ersetzen?</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Neue Datei</translation>
    </message>
    <message>
        <source>Can not save file!</source>
        <translation>Datei kann nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>This file is not a correct file,please select another!</source>
        <translation>Diese Datei ist ungültig, bitte wählen Sie eine andere!</translation>
    </message>
    <message>
        <source>Can&apos;t not save the file
</source>
        <translation>Die Datei kann nicht gespeichert werden
</translation>
    </message>
    <message>
        <source>The change cannot be undone: its saved state is damaged.</source>
        <translation>Die Änderung kann nicht rückgängig gemacht werden: Ihr gespeicherter Zustand ist beschädigt.</translation>
    </message>
    <message>
        <source>The change cannot be done again: its saved state is damaged.</source>
        <translation>Die Änderung kann nicht wiederholt werden: Ihr gespeicherter Zustand ist beschädigt.</translation>
    </message>
    <message>
        <source>Do you want to save changed data ?</source>
        <translation>Geänderte Daten speichern?</translation>
    </message>
    <message>
        <source>SDX Files (*.sdx)|*.sdx|All Files (*.*)|*.*||</source>
        <translation>SDX-Dateien (*.sdx)|*.sdx|Alle Dateien (*.*)|*.*||</translation>
    </message>
    <message>
        <source>SDX Files (*.sdx)|*.sdx|Bin Files (*.bin)|*.bin|All Files (*.*)|*.*||</source>
        <translation>SDX-Dateien (*.sdx)|*.sdx|BIN-Dateien (*.bin)|*.bin|Alle Dateien (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(kein Name)</translation>
    </message>
    <message>
        <source>%1 (transponder %2, service %3)</source>
        <translation>%1 (Transponder %2, Dienst %3)</translation>
    </message>
    <message>
        <source>Transponder %1</source>
        <translation>Transponder %1</translation>
    </message>
    <message>
        <source>Transponder %1: %2 MHz, %3 kS/s</source>
        <translation>Transponder %1: %2 MHz, %3 kS/s</translation>
    </message>
    <message>
        <source>TV channels: %1</source>
        <translation>TV-Sender: %1</translation>
    </message>
    <message>
        <source>TV channels added (%1)</source>
        <translation>TV-Sender hinzugefügt (%1)</translation>
    </message>
    <message>
        <source>TV channels removed (%1)</source>
        <translation>TV-Sender entfernt (%1)</translation>
    </message>
    <message>
        <source>TV channels changed (%1)</source>
        <translation>TV-Sender geändert (%1)</translation>
    </message>
    <message>
        <source>TV channels moved (%1)</source>
        <translation>TV-Sender verschoben (%1)</translation>
    </message>
    <message>
        <source>Radio channels: %1</source>
        <translation>Radiosender: %1</translation>
    </message>
    <message>
        <source>Radio channels added (%1)</source>
        <translation>Radiosender hinzugefügt (%1)</translation>
    </message>
    <message>
        <source>Radio channels removed (%1)</source>
        <translation>Radiosender entfernt (%1)</translation>
    </message>
    <message>
        <source>Radio channels changed (%1)</source>
        <translation>Radiosender geändert (%1)</translation>
    </message>
    <message>
        <source>Radio channels moved (%1)</source>
        <translation>Radiosender verschoben (%1)</translation>
    </message>
    <message>
        <source>Transponders: %1</source>
        <translation>Transponder: %1</translation>
    </message>
    <message>
        <source>Transponders added (%1)</source>
        <translation>Transponder hinzugefügt (%1)</translation>
    </message>
    <message>
        <source>Transponders removed (%1)</source>
        <translation>Transponder entfernt (%1)</translation>
    </message>
    <message>
        <source>Transponders changed (%1)</source>
        <translation>Transponder geändert (%1)</translation>
    </message>
    <message>
        <source>Satellites: %1</source>
        <translation>Satelliten: %1</translation>
    </message>
    <message>
        <source>Satellites added (%1)</source>
        <translation>Satelliten hinzugefügt (%1)</translation>
    </message>
    <message>
        <source>Satellites removed (%1)</source>
        <translation>Satelliten entfernt (%1)</translation>
    </message>
    <message>
        <source>Satellites changed (%1)</source>
        <translation>Satelliten geändert (%1)</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>%1 hinzugefügt</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>%1 entfernt</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <translation>%1 geändert</translation>
    </message>
    <message>
        <source>%1 moved</source>
        <translation>%1 verschoben</translation>
    </message>
    <message>
        <source>Receiver settings: changed</source>
        <translation>Receiver-Einstellungen: geändert</translation>
    </message>
    <message>
        <source>Receiver settings changed</source>
        <translation>Receiver-Einstellungen geändert</translation>
    </message>
    <message>
        <source>The menu, language, lock, PIN, favourite group name or other settings differ</source>
        <translation>Menü, Sprache, Sperre, PIN, Name einer Favoritengruppe oder andere Einstellungen unterscheiden sich</translation>
    </message>
    <message>
        <source>No differences: both hold the same list.</source>
        <translation>Keine Unterschiede: Beide enthalten dieselbe Liste.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Bitte eine ganze Zahl eingeben.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Bitte eine ganze Zahl zwischen %1 und %2 eingeben.</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>Bitte eine Zahl eingeben.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Bitte eine Zahl zwischen %1 und %2 eingeben.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Bitte höchstens %1 Zeichen eingeben.</translation>
    </message>
    <message>
        <source>Can&apos;t not open the file!</source>
        <translation>Die Datei kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>The channel list could not be written to %1.</source>
        <translation>Die Senderliste konnte nicht in %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>Check that the folder exists and that you may write to it, or choose another file.</source>
        <translation>Prüfen Sie, ob der Ordner existiert und Sie darin schreiben dürfen, oder wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Load Satellite from html file of satellite listing site...</source>
        <translation>Satelliten aus HTML-Datei einer Satelliten-Listenseite laden...</translation>
    </message>
    <message>
        <source>Select saved html file from satellite listing site </source>
        <translation>Gespeicherte HTML-Datei einer Satelliten-Listenseite auswählen </translation>
    </message>
    <message>
        <source>Can&apos;t open file !</source>
        <translation>Datei kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>It %1: choose a file.</source>
        <translation>Ungültige Auswahl (%1): Bitte wählen Sie eine Datei.</translation>
    </message>
    <message>
        <source>It %1, far more than any scan table or channel list.</source>
        <translation>Die Datei ist zu groß (%1), weit größer als jede Suchlauftabelle oder Senderliste.</translation>
    </message>
    <message>
        <source>Check that it exists and that you may read it (%1).</source>
        <translation>Prüfen Sie, ob die Datei existiert und Sie sie lesen dürfen (%1).</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Die Datei %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 is not a DVB-S scan table.</source>
        <translation>%1 ist keine DVB-S-Suchlauftabelle.</translation>
    </message>
    <message>
        <source>Choose a table from %1 (Debian package dtv-scan-tables) or a file in the same format.</source>
        <translation>Wählen Sie eine Tabelle aus %1 (Debian-Paket dtv-scan-tables) oder eine Datei im selben Format.</translation>
    </message>
    <message>
        <source>There is no satellite to receive the channels.</source>
        <translation>Es gibt keinen Satelliten, der die Sender empfängt.</translation>
    </message>
    <message>
        <source>Add one with &quot;Add Antenna&quot; or import a scan table first.</source>
        <translation>Fügen Sie zuerst einen mit &quot;Satellit hinzufügen&quot; hinzu oder importieren Sie eine Suchlauftabelle.</translation>
    </message>
    <message>
        <source>%1 is neither a dvbv5-scan channel file nor a VDR channels.conf.</source>
        <translation>%1 ist weder eine dvbv5-scan-Senderdatei noch eine VDR channels.conf.</translation>
    </message>
    <message>
        <source>Choose a channel file that dvbv5-scan wrote or a channels.conf of VDR.</source>
        <translation>Wählen Sie eine von dvbv5-scan geschriebene Senderdatei oder eine channels.conf von VDR.</translation>
    </message>
    <message>
        <source>Import Scan Table...</source>
        <translation>Suchlauftabelle importieren...</translation>
    </message>
    <message>
        <source>Import Channels...</source>
        <translation>Sender importieren...</translation>
    </message>
    <message>
        <source>Import Scan Table</source>
        <translation>Suchlauftabelle importieren</translation>
    </message>
    <message>
        <source>Import Channels</source>
        <translation>Sender importieren</translation>
    </message>
    <message>
        <source>New satellite</source>
        <translation>Neuer Satellit</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <translation>die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>is neither an SDX database, a CSV channel list nor a VDR channels.conf</source>
        <translation>ist weder eine SDX-Datenbank noch eine CSV-Senderliste oder eine VDR channels.conf</translation>
    </message>
    <message>
        <source>Transponders added: %1</source>
        <translation>Hinzugefügte Transponder: %1</translation>
    </message>
    <message>
        <source>Transponders already present: %1</source>
        <translation>Bereits vorhandene Transponder: %1</translation>
    </message>
    <message>
        <source>Transponders skipped as DVB-S2: %1</source>
        <translation>Als DVB-S2 übersprungene Transponder: %1</translation>
    </message>
    <message>
        <source>Transponders skipped for a FEC the receiver has no code for (3/5, 4/5, 8/9, 9/10): %1</source>
        <translation>Übersprungene Transponder wegen einer FEC, für die der Receiver keinen Code hat (3/5, 4/5, 8/9, 9/10): %1</translation>
    </message>
    <message>
        <source>Transponders skipped for lack of room (the receiver holds 4000): %1</source>
        <translation>Übersprungene Transponder wegen Platzmangels (der Receiver fasst 4000): %1</translation>
    </message>
    <message>
        <source>Transponders skipped for a frequency or symbol rate outside the receiver&apos;s range (1-20000 MHz, 2000-45000 kS/s): %1</source>
        <translation>Übersprungene Transponder wegen einer Frequenz oder Symbolrate außerhalb des Bereichs des Receivers (1-20000 MHz, 2000-45000 kS/s): %1</translation>
    </message>
    <message>
        <source>%1 transponder(s) with circular polarisation were stored as L -&gt; HOR and R -&gt; VER.</source>
        <translation>%1 Transponder mit zirkularer Polarisation wurden als L -&gt; HOR und R -&gt; VER gespeichert.</translation>
    </message>
    <message>
        <source>Entries of the file that could not be read: %1</source>
        <translation>Nicht lesbare Einträge der Datei: %1</translation>
    </message>
    <message>
        <source>Channels added: %1 TV, %2 radio</source>
        <translation>Hinzugefügte Sender: %1 TV, %2 Radio</translation>
    </message>
    <message>
        <source>Channels already present: %1</source>
        <translation>Bereits vorhandene Sender: %1</translation>
    </message>
    <message>
        <source>Channels skipped as not DVB-S (DVB-S2, cable, terrestrial): %1</source>
        <translation>Übersprungene Sender, da nicht DVB-S (DVB-S2, Kabel, terrestrisch): %1</translation>
    </message>
    <message>
        <source>Channels skipped for a FEC the receiver has no code for: %1</source>
        <translation>Übersprungene Sender wegen einer FEC, für die der Receiver keinen Code hat: %1</translation>
    </message>
    <message>
        <source>Channels skipped for a transponder outside the receiver&apos;s range: %1</source>
        <translation>Übersprungene Sender wegen eines Transponders außerhalb des Bereichs des Receivers: %1</translation>
    </message>
    <message>
        <source>Channels skipped for another satellite that the database does not have: %1</source>
        <translation>Übersprungene Sender wegen eines anderen Satelliten, den die Datenbank nicht hat: %1</translation>
    </message>
    <message>
        <source>Channels skipped for lack of room (the receiver holds 6100): %1</source>
        <translation>Übersprungene Sender wegen Platzmangels (der Receiver fasst 6100): %1</translation>
    </message>
    <message>
        <source>Lines or sections of the file that could not be read: %1</source>
        <translation>Nicht lesbare Zeilen oder Abschnitte der Datei: %1</translation>
    </message>
    <message>
        <source>Sending main software ...</source>
        <translation>Hauptsoftware wird gesendet ...</translation>
    </message>
    <message>
        <source>Erasing flash and writing data,please wait ...</source>
        <translation>Flash wird gelöscht und Daten werden geschrieben, bitte warten ...</translation>
    </message>
    <message>
        <source>Upgrade successfully!</source>
        <translation>Update erfolgreich!</translation>
    </message>
    <message>
        <source>Downloading the Data ...</source>
        <translation>Daten werden zum Receiver gesendet ...</translation>
    </message>
    <message>
        <source>End !!!</source>
        <translation>Ende!!!</translation>
    </message>
    <message>
        <source>Uploading the database header ...</source>
        <translation>Datenbank-Header wird vom Receiver geladen ...</translation>
    </message>
    <message>
        <source>Uploading Data ... </source>
        <translation>Daten werden vom Receiver geladen ... </translation>
    </message>
    <message>
        <source>Uploading End ... </source>
        <translation>Laden vom Receiver beendet ... </translation>
    </message>
    <message>
        <source>End !!! </source>
        <translation>Ende!!! </translation>
    </message>
    <message>
        <source>The serial device has gone away, transfer ended!</source>
        <translation>Das serielle Gerät ist nicht mehr vorhanden, Übertragung beendet!</translation>
    </message>
    <message>
        <source>The receiver stopped answering, transfer ended!</source>
        <translation>Der Receiver antwortet nicht mehr, Übertragung beendet!</translation>
    </message>
    <message>
        <source>The receiver&apos;s database is larger than 1 MiB, transfer ended!</source>
        <translation>Die Datenbank des Receivers ist größer als 1 MiB, Übertragung beendet!</translation>
    </message>
    <message>
        <source>Do you really want to stop?</source>
        <translation>Wirklich abbrechen?</translation>
    </message>
    <message>
        <source>The COM is occupied by other application or other reasons</source>
        <translation>Der COM-Port ist von einer anderen Anwendung belegt oder aus anderen Gründen nicht verfügbar</translation>
    </message>
    <message>
        <source>GetCommState Error!</source>
        <translation>GetCommState-Fehler!</translation>
    </message>
    <message>
        <source>SetCommState Error!</source>
        <translation>SetCommState-Fehler!</translation>
    </message>
    <message>
        <source>Failed to create event for thread!</source>
        <translation>Ereignis für den Thread konnte nicht erstellt werden!</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Vergleichen mit</translation>
    </message>
    <message>
        <source>The receiver holds exactly the list that was sent.</source>
        <translation>Der Receiver enthält genau die gesendete Liste.</translation>
    </message>
    <message>
        <source>Are you sure to delete (%1) satellite?</source>
        <translation>Satellit (%1) wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure to delete this transponder ?
%1</source>
        <translation>Diesen Transponder wirklich löschen?
%1</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universal</translation>
    </message>
    <message>
        <source>Satellites are full,can&apos;t append the satellite</source>
        <translation>Satelliten sind voll, kein weiterer Satellit möglich</translation>
    </message>
    <message>
        <source>Transponder are full</source>
        <translation>Transponder sind voll</translation>
    </message>
    <message>
        <source>Tp is already exist</source>
        <translation>Transponder ist bereits vorhanden</translation>
    </message>
    <message>
        <source>Out ot range</source>
        <translation>Außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Transponder hinzufügen</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Transponder bearbeiten</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>%1--Transponder List</source>
        <translation>%1 - Transponderliste</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Burst A</source>
        <translation>Burst A</translation>
    </message>
    <message>
        <source>Burst B</source>
        <translation>Burst B</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Ost</translation>
    </message>
    <message>
        <source>Weast</source>
        <translation>West</translation>
    </message>
    <message>
        <source>All Services</source>
        <translation>Alle Sender</translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>Senderliste</translation>
    </message>
    <message>
        <source>FAV List</source>
        <translation>FAV-Liste</translation>
    </message>
    <message>
        <source>Parental Control</source>
        <translation>Kindersicherung</translation>
    </message>
    <message>
        <source>Other Setting</source>
        <translation>Weitere Einstellungen</translation>
    </message>
    <message>
        <source>The confirm password is wrong !</source>
        <translation>Das bestätigte Passwort ist falsch!</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Farsi</source>
        <translation>Persisch</translation>
    </message>
    <message>
        <source>4:3 Letter Box</source>
        <translation>4:3 Letterbox</translation>
    </message>
    <message>
        <source>4:3 Pan &amp; Scan</source>
        <translation>4:3 Pan &amp; Scan</translation>
    </message>
    <message>
        <source>Color1</source>
        <translation>Farbe 1</translation>
    </message>
    <message>
        <source>Color2</source>
        <translation>Farbe 2</translation>
    </message>
    <message>
        <source>Color3</source>
        <translation>Farbe 3</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Add Antenna</source>
        <translation>Satellit hinzufügen</translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation>Satellit bearbeiten</translation>
    </message>
    <message>
        <source>Move Antenna</source>
        <translation>Satellit verschieben</translation>
    </message>
    <message>
        <source>Swap Antenna</source>
        <translation>Satellit tauschen</translation>
    </message>
    <message>
        <source>Delete Antenna</source>
        <translation>Satellit löschen</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Transponder löschen</translation>
    </message>
    <message>
        <source>Modify Transponders</source>
        <translation>Transponder ändern</translation>
    </message>
    <message>
        <source>Import Listing Page</source>
        <translation>Listenseite importieren</translation>
    </message>
    <message>
        <source>Satellite that receives the transponders:</source>
        <translation>Satellit, der die Transponder empfängt:</translation>
    </message>
    <message>
        <source>Satellite that receives the channels:</source>
        <translation>Satellit, der die Sender empfängt:</translation>
    </message>
    <message>
        <source>Rename FAV Group</source>
        <translation>Favoritengruppe umbenennen</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a device or a pipe, for example).</source>
        <translation>%1 ist keine normale Datei (sondern z. B. ein Gerät oder eine Pipe).</translation>
    </message>
    <message>
        <source>%1 %2, the size of the receiver&apos;s flash.</source>
        <translation>%1: %2 (Größe des Flash-Speichers des Receivers).</translation>
    </message>
    <message>
        <source>%1 is larger than an SDX file can be (64 bytes of header and 1 MiB of data).</source>
        <translation>%1 ist größer, als eine SDX-Datei sein kann (64 Byte Header und 1 MiB Daten).</translation>
    </message>
    <message>
        <source>Not a valid BMP File</source>
        <translation>Keine gültige BMP-Datei</translation>
    </message>
    <message>
        <source>Read Error!</source>
        <translation>Lesefehler!</translation>
    </message>
    <message>
        <source>This is a compressed file.</source>
        <translation>Dies ist eine komprimierte Datei.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Speicher</translation>
    </message>
    <message>
        <source>Corrupt palette</source>
        <translation>Beschädigte Palette</translation>
    </message>
    <message>
        <source>Memory alloc Failed</source>
        <translation>Speicherreservierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Read Error</source>
        <translation>Lesefehler</translation>
    </message>
    <message>
        <source>Can&apos;t open file for reading :
%1</source>
        <translation>Datei kann nicht zum Lesen geöffnet werden:
%1</translation>
    </message>
    <message>
        <source>Can not load picture file &quot;%1&quot;</source>
        <translation>Bilddatei &quot;%1&quot; kann nicht geladen werden</translation>
    </message>
    <message>
        <source>can&apos;t open logo file</source>
        <translation>Logodatei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>can&apos;t open dll file &quot;m2venc.dll&quot; for file convertion</source>
        <translation>DLL-Datei &quot;m2venc.dll&quot; für die Dateikonvertierung kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>can&apos;t load routine from &quot;m2venc.dll&quot; for file convertion</source>
        <translation>Routine aus &quot;m2venc.dll&quot; für die Dateikonvertierung kann nicht geladen werden</translation>
    </message>
    <message>
        <source>can&apos;t create logo bin file &quot;%1&quot;</source>
        <translation>Logo-BIN-Datei &quot;%1&quot; kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>JPEG :
Can&apos;t open %1
</source>
        <translation>JPEG:
%1 kann nicht geöffnet werden
</translation>
    </message>
    <message>
        <source>JpegFile :
Out of memory</source>
        <translation>JPEG-Datei:
Nicht genügend Speicher</translation>
    </message>
    <message>
        <source>Firmware...</source>
        <translation>Firmware...</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Upgrade DRAV V1.021</source>
        <translation>Update DRAV V1.021</translation>
    </message>
    <message>
        <source>BoundRate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>USB Adapter</source>
        <translation>USB-Adapter</translation>
    </message>
    <message>
        <source>Link Status</source>
        <translation>Verbindungsstatus</translation>
    </message>
    <message>
        <source>File Status</source>
        <translation>Dateistatus</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>Sto&amp;pp</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Checking file,please waiting...</source>
        <translation>Datei wird geprüft, bitte warten...</translation>
    </message>
    <message>
        <source>Verifing file,please waiting...</source>
        <translation>Datei wird verifiziert, bitte warten...</translation>
    </message>
    <message>
        <source>Not surpported,please select another!</source>
        <translation>Nicht unterstützt, bitte wählen Sie eine andere Datei!</translation>
    </message>
    <message>
        <source>&amp;About Upgrade...</source>
        <translation>&amp;Info über Update...</translation>
    </message>
    <message>
        <source>About Upgrade</source>
        <translation>Info über Update</translation>
    </message>
    <message>
        <source>Upgrade Version 5.00</source>
        <translation>Update Version 5.00</translation>
    </message>
    <message>
        <source>Download Software</source>
        <translation>Software zum Receiver senden</translation>
    </message>
    <message>
        <source>Download Data</source>
        <translation>Daten zum Receiver senden</translation>
    </message>
    <message>
        <source>Upload Data</source>
        <translation>Daten vom Receiver laden</translation>
    </message>
    <message>
        <source>Download Start Logo</source>
        <translation>Startlogo zum Receiver senden</translation>
    </message>
    <message>
        <source>Download Radio Logo</source>
        <translation>Radiologo zum Receiver senden</translation>
    </message>
    <message>
        <source>The receiver sent its database without a name, so there is no file name to save it under.</source>
        <translation>Der Receiver hat seine Datenbank ohne Namen gesendet, daher gibt es keinen Dateinamen zum Speichern.</translation>
    </message>
    <message>
        <source>The receiver names its database &quot;%1&quot;, which leaves no file name to save it under (only folders, dots or slashes).</source>
        <translation>Der Receiver nennt seine Datenbank &quot;%1&quot;; daraus ergibt sich kein Dateiname zum Speichern (nur Ordner, Punkte oder Schrägstriche).</translation>
    </message>
    <message>
        <source>%1 (the earlier %2 is kept as %3)</source>
        <translation>%1 (die frühere Datei %2 bleibt als %3 erhalten)</translation>
    </message>
    <message>
        <source>Unconnect!</source>
        <translation>Keine Verbindung!</translation>
    </message>
    <message>
        <source>You have opened a correct file!</source>
        <translation>Sie haben eine gültige Datei geöffnet!</translation>
    </message>
    <message>
        <source>Wrong file!</source>
        <translation>Falsche Datei!</translation>
    </message>
    <message>
        <source>cannot find comm in HKEY_LOCAL_MACHINE:Hardware\DeviceMap\SerialComm!</source>
        <translation>Kein COM-Port in HKEY_LOCAL_MACHINE:Hardware\DeviceMap\SerialComm gefunden!</translation>
    </message>
    <message>
        <source>Open the file failed!</source>
        <translation>Öffnen der Datei fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Can&apos;t write the file!</source>
        <translation>Die Datei kann nicht geschrieben werden!</translation>
    </message>
    <message>
        <source>abort!</source>
        <translation>Abgebrochen!</translation>
    </message>
    <message>
        <source>This file is not a software file,please select another!</source>
        <translation>Diese Datei ist keine Software-Datei, bitte wählen Sie eine andere!</translation>
    </message>
    <message>
        <source>This is wrong file,please select another!</source>
        <translation>Dies ist eine falsche Datei, bitte wählen Sie eine andere!</translation>
    </message>
    <message>
        <source>Please Select a file first!</source>
        <translation>Bitte zuerst eine Datei auswählen!</translation>
    </message>
</context>
<context>
    <name>TreePrinter</name>
    <message>
        <source>PAGE %1</source>
        <translation>SEITE %1</translation>
    </message>
    <message>
        <source>    Satellite Tree</source>
        <translation>    Satellitenbaum</translation>
    </message>
</context>
<context>
    <name>upgrade::AboutBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>veltrin::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Data: 14/06/2006</source>
        <translation>Datum: 14.06.2006</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>veltrin::AudioParamsDialog</name>
    <message>
        <source>Audio Parameters</source>
        <translation>Audioparameter</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Audio-PID</translation>
    </message>
    <message>
        <source>Audio Language</source>
        <translation>Audiosprache</translation>
    </message>
</context>
<context>
    <name>veltrin::BackupListDialog</name>
    <message>
        <source>Restore Backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>The lists the receiver held before they were replaced. The one chosen opens as a new, unsaved list; send it to put it back on the receiver.</source>
        <translation>Die Listen, die der Receiver enthielt, bevor sie ersetzt wurden. Die gewählte Liste wird als neue, nicht gespeicherte Liste geöffnet; senden Sie sie, um sie wieder auf den Receiver zu bringen.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satelliten</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>veltrin::CChanvelView</name>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>Mark Scrambled</source>
        <translation>Als verschlüsselt markieren</translation>
    </message>
    <message>
        <source>Mark Free</source>
        <translation>Als frei markieren</translation>
    </message>
    <message>
        <source>Add to FAV</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Remove from FAV</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
</context>
<context>
    <name>veltrin::CLeftView</name>
    <message>
        <source>Add Antenna</source>
        <translation>Satellit hinzufügen</translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation>Satellit bearbeiten</translation>
    </message>
    <message>
        <source>Move Antenna</source>
        <translation>Satellit verschieben</translation>
    </message>
    <message>
        <source>Swap Antenna</source>
        <translation>Satellit tauschen</translation>
    </message>
    <message>
        <source>Delete Antenna</source>
        <translation>Satellit löschen</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Transponder hinzufügen</translation>
    </message>
    <message>
        <source>Modify Transponders</source>
        <translation>Transponder ändern</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Transponder bearbeiten</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Transponder löschen</translation>
    </message>
    <message>
        <source>Rename FAV Group Name</source>
        <translation>Favoritengruppe umbenennen</translation>
    </message>
</context>
<context>
    <name>veltrin::CMainFrame</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Neu	Ctrl+N</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Erstellt ein neues Dokument
Neu</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>Ö&amp;ffnen...	Ctrl+O</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Öffnet ein vorhandenes Dokument
Öffnen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Speichern	Ctrl+S</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Speichert das aktive Dokument
Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Speichert das aktive Dokument unter einem neuen Namen
Speichern unter</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>Write the TV or radio channels as a CSV table or a VDR channels.conf
Export</source>
        <translation>Schreibt die TV- oder Radiosender als CSV-Tabelle oder VDR channels.conf
Exportieren</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Drucken...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Druckt das aktive Dokument
Drucken</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Seitenansic&amp;ht</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Zeigt ganze Seiten an
Seitenansicht</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Druck&amp;einrichtung...</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Ändert den Drucker und die Druckoptionen
Druckeinr.</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Druckeinrichtung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Beendet die Anwendung und fragt, ob Dokumente gespeichert werden sollen
Beenden</translation>
    </message>
    <message>
        <source>Receive from Receiver...</source>
        <translation>Vom Receiver empfangen...</translation>
    </message>
    <message>
        <source>Read the receiver&apos;s channel list over the serial cable
Receive</source>
        <translation>Liest die Senderliste des Receivers über das serielle Kabel
Empfangen</translation>
    </message>
    <message>
        <source>Send to Receiver...</source>
        <translation>An Receiver senden...</translation>
    </message>
    <message>
        <source>Send this channel list to the receiver over the serial cable
Send</source>
        <translation>Sendet diese Senderliste über das serielle Kabel an den Receiver
Senden</translation>
    </message>
    <message>
        <source>Restore Backup...</source>
        <translation>Sicherung wiederherstellen...</translation>
    </message>
    <message>
        <source>Open a list the receiver held before it was replaced
Restore</source>
        <translation>Öffnet eine Liste, die der Receiver vor dem Ersetzen enthielt
Wiederherst.</translation>
    </message>
    <message>
        <source>Compare With...</source>
        <translation>Vergleichen mit...</translation>
    </message>
    <message>
        <source>Show what differs between an SDX file and this list
Compare</source>
        <translation>Zeigt die Unterschiede zwischen einer SDX-Datei und dieser Liste
Vergleichen</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Sender hinzufügen</translation>
    </message>
    <message>
        <source>Add a new Channel
Add CH</source>
        <translation>Fügt einen neuen Sender hinzu
Hinzufügen</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Sender bearbeiten</translation>
    </message>
    <message>
        <source>Edit a channel
Edit CH</source>
        <translation>Bearbeitet einen Sender
Bearbeiten</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Sender löschen</translation>
    </message>
    <message>
        <source>Detelte a channel
Del CH</source>
        <translation>Löscht einen Sender
Löschen</translation>
    </message>
    <message>
        <source>Swap Channel</source>
        <translation>Sender tauschen</translation>
    </message>
    <message>
        <source>Swap channel
Swap</source>
        <translation>Tauscht Sender
Tauschen</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Sender verschieben</translation>
    </message>
    <message>
        <source>Move channel
Move</source>
        <translation>Verschiebt Sender
Verschieben</translation>
    </message>
    <message>
        <source>A---&gt;Z</source>
        <translation>A---&gt;Z</translation>
    </message>
    <message>
        <source>Sort Channels from A to Z
AZ</source>
        <translation>Sortiert die Sender von A bis Z
AZ</translation>
    </message>
    <message>
        <source>Z---&gt;A</source>
        <translation>Z---&gt;A</translation>
    </message>
    <message>
        <source>Sort Channels from Z to AZ
ZA</source>
        <translation>Sortiert die Sender von Z bis A
ZA</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Nach Transponder</translation>
    </message>
    <message>
        <source>Sort Channels by Transponer
Transponder Sort</source>
        <translation>Sortiert die Sender nach Transponder
Nach TP</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Nach Satellit</translation>
    </message>
    <message>
        <source>Sort Channels by Satellite
Satellite Sort</source>
        <translation>Sortiert die Sender nach Satellit
Nach Satellit</translation>
    </message>
    <message>
        <source>Show Channel info...</source>
        <translation>Senderinformationen anzeigen...</translation>
    </message>
    <message>
        <source>Select the information of channel to show</source>
        <translation>Wählt die anzuzeigenden Senderinformationen aus</translation>
    </message>
    <message>
        <source>Find Duplicates...</source>
        <translation>Doppelte Sender suchen...</translation>
    </message>
    <message>
        <source>Find channels that are the same service or share a name, and delete the copies
Duplicates</source>
        <translation>Sucht Sender, die denselben Dienst oder denselben Namen haben, und löscht die Kopien
Doppelte</translation>
    </message>
    <message>
        <source>&amp;TV Channel</source>
        <translation>&amp;TV-Sender</translation>
    </message>
    <message>
        <source>Show the TV channels
TV</source>
        <translation>Zeigt die TV-Sender an
TV</translation>
    </message>
    <message>
        <source>&amp;Radio Channel</source>
        <translation>&amp;Radiosender</translation>
    </message>
    <message>
        <source>Show the Radio channels
Radio</source>
        <translation>Zeigt die Radiosender an
Radio</translation>
    </message>
    <message>
        <source>&amp;About Chanvel...</source>
        <translation>&amp;Info über Chanvel...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Zeigt Programminformationen, Versionsnummer und Copyright an
Info</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo the last change
Undo</source>
        <translation>Macht die letzte Änderung rückgängig
Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Redo the change undone last
Redo</source>
        <translation>Stellt die zuletzt rückgängig gemachte Änderung wieder her
Wiederholen</translation>
    </message>
    <message>
        <source>Put the channels in the order of another list, with its favourite groups and locks
Order</source>
        <translation>Ordnet die Sender wie in einer anderen Liste, mit deren Favoritengruppen und Sperren
Ordnen</translation>
    </message>
    <message>
        <source>&amp;Find Channel	Ctrl+F</source>
        <translation>Sender &amp;suchen	Ctrl+F</translation>
    </message>
    <message>
        <source>Find channels by name, service number or PID
Find</source>
        <translation>Sucht Sender nach Name, Service-ID oder PID
Suchen</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Nächster Bereich</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Vorheriger Bereich</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Sort Channel</source>
        <translation>Sender sortieren</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>%1 of %2 radio channels</source>
        <translation>%1 von %2 Radiosendern</translation>
    </message>
    <message>
        <source>Channels the list shows, of all channels in the table</source>
        <translation>Angezeigte Sender von allen Sendern der Tabelle</translation>
    </message>
    <message>
        <source>%1 of %2 TV channels</source>
        <translation>%1 von %2 TV-Sendern</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
</context>
<context>
    <name>veltrin::ChannelFindBox</name>
    <message>
        <source>Find: part of a name, a service number or a PID (Ctrl+F)</source>
        <translation>Suchen: Teil eines Namens, eine Service-ID oder eine PID (Strg+F)</translation>
    </message>
    <message>
        <source>Shows only the channels whose name holds this text, or whose service number or PID is this number. Escape clears it.</source>
        <translation>Zeigt nur die Sender, deren Name diesen Text enthält oder deren Service-ID oder PID diese Zahl ist. Escape löscht die Eingabe.</translation>
    </message>
</context>
<context>
    <name>veltrin::ChannelParamsDialog</name>
    <message>
        <source>Channel Parameters</source>
        <translation>Senderparameter</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Audio-PID</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation>Verschlüsselt</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Video-PID</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Satellitenname</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
</context>
<context>
    <name>veltrin::CharsetMenu</name>
    <message>
        <source>Character set of names</source>
        <translation>Zeichensatz der Namen</translation>
    </message>
    <message>
        <source>Read and write the names of satellites, channels and groups in %1</source>
        <translation>Namen von Satelliten, Sendern und Gruppen in %1 lesen und schreiben</translation>
    </message>
</context>
<context>
    <name>veltrin::ComparisonDialog</name>
    <message>
        <source>Send to Receiver</source>
        <translation>An Receiver senden</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Vergleichen mit</translation>
    </message>
    <message>
        <source>Send this list to the receiver?</source>
        <translation>Diese Liste an den Receiver senden?</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>veltrin::FavGroupNameDialog</name>
    <message>
        <source>Rename FAV group name</source>
        <translation>Favoritengruppe umbenennen</translation>
    </message>
    <message>
        <source>FAV Group Name</source>
        <translation>Name der Favoritengruppe</translation>
    </message>
</context>
<context>
    <name>veltrin::FindDuplicatesDialog</name>
    <message>
        <source>1 group</source>
        <translation>1 Gruppe</translation>
    </message>
    <message>
        <source>%1 groups</source>
        <translation>%1 Gruppen</translation>
    </message>
    <message>
        <source>Find Duplicates - Radio Channels</source>
        <translation>Doppelte Sender suchen - Radiosender</translation>
    </message>
    <message>
        <source>Find Duplicates - TV Channels</source>
        <translation>Doppelte Sender suchen - TV-Sender</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Dienst</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Video-PID</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Audio-PID</translation>
    </message>
    <message>
        <source>Favourite groups</source>
        <translation>Favoritengruppen</translation>
    </message>
    <message>
        <source>Same service (%1)</source>
        <translation>Gleicher Dienst (%1)</translation>
    </message>
    <message>
        <source>Same name, different service (%1)</source>
        <translation>Gleicher Name, anderer Dienst (%1)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 (%2 channels)</source>
        <translation>%1 (%2 Sender)</translation>
    </message>
    <message>
        <source>1 channel ticked</source>
        <translation>1 Sender markiert</translation>
    </message>
    <message>
        <source>%1 channels ticked</source>
        <translation>%1 Sender markiert</translation>
    </message>
    <message>
        <source>Ticked channels are deleted. Each channel of a same-service group but the first starts ticked; channels that only share a name start unticked.</source>
        <translation>Angehakte Sender werden gelöscht. In einer Gruppe mit demselben Dienst ist jeder Sender außer dem ersten angehakt; Sender, die nur den Namen gemeinsam haben, sind nicht angehakt.</translation>
    </message>
</context>
<context>
    <name>veltrin::LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>Show the windows in the language of the system</source>
        <translation>Fenster in der Sprache des Systems anzeigen</translation>
    </message>
    <message>
        <source>Show the windows in %1</source>
        <translation>Fenster in der Sprache %1 anzeigen</translation>
    </message>
</context>
<context>
    <name>veltrin::ModifiedTpWindow</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>veltrin::MoveRowDialog</name>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Nach</translation>
    </message>
</context>
<context>
    <name>veltrin::OtherSettingWindow</name>
    <message>
        <source>Other Setting</source>
        <translation>Weitere Einstellungen</translation>
    </message>
    <message>
        <source>Menu Language</source>
        <translation>Menüsprache</translation>
    </message>
    <message>
        <source>Audio Language</source>
        <translation>Audiosprache</translation>
    </message>
    <message>
        <source>RF Channel</source>
        <translation>HF-Kanal</translation>
    </message>
    <message>
        <source>RF System</source>
        <translation>HF-Norm</translation>
    </message>
    <message>
        <source>TV System</source>
        <translation>TV-Norm</translation>
    </message>
    <message>
        <source>TV Screen Format</source>
        <translation>Bildformat</translation>
    </message>
    <message>
        <source>Menu Color</source>
        <translation>Menüfarbe</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>Time Offset</source>
        <translation>Zeitverschiebung</translation>
    </message>
    <message>
        <source>Need Help</source>
        <translation>Hilfe anzeigen</translation>
    </message>
</context>
<context>
    <name>veltrin::ParentalControlWindow</name>
    <message>
        <source>Parental Control</source>
        <translation>Kindersicherung</translation>
    </message>
    <message>
        <source>Password Lock</source>
        <translation>Passwortsperre</translation>
    </message>
    <message>
        <source>Channel Lock</source>
        <translation>Sendersperre</translation>
    </message>
    <message>
        <source>Installation Lock</source>
        <translation>Installationssperre</translation>
    </message>
    <message>
        <source>System Lock</source>
        <translation>Systemsperre</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Passwort bestätigen</translation>
    </message>
</context>
<context>
    <name>veltrin::PrintPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>Seitenansicht</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>&amp;Nächste Seite</translation>
    </message>
    <message>
        <source>Pre&amp;v Page</source>
        <translation>&amp;Vorherige Seite</translation>
    </message>
    <message>
        <source>&amp;One Page</source>
        <translation>&amp;Eine Seite</translation>
    </message>
    <message>
        <source>&amp;Two Pages</source>
        <translation>&amp;Zwei Seiten</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>No page</source>
        <translation>Keine Seite</translation>
    </message>
    <message>
        <source>Pages %1-%2 of %3</source>
        <translation>Seiten %1-%2 von %3</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>veltrin::ReceiverDialog</name>
    <message>
        <source>Send to Receiver</source>
        <translation>An Receiver senden</translation>
    </message>
    <message>
        <source>Receive from Receiver</source>
        <translation>Vom Receiver empfangen</translation>
    </message>
    <message>
        <source>Send this list to the receiver over the serial cable.</source>
        <translation>Diese Liste über das serielle Kabel an den Receiver senden.</translation>
    </message>
    <message>
        <source>Read the receiver&apos;s channel list over the serial cable.
A copy of it is kept as a backup.</source>
        <translation>Die Senderliste des Receivers über das serielle Kabel lesen.
Eine Kopie davon wird als Sicherung aufbewahrt.</translation>
    </message>
    <message>
        <source>The serial port of the cable; a device path may be typed</source>
        <translation>Die serielle Schnittstelle des Kabels; ein Gerätepfad kann eingegeben werden</translation>
    </message>
    <message>
        <source>USB Adapter</source>
        <translation>USB-Adapter</translation>
    </message>
    <message>
        <source>First read the receiver&apos;s list, keep it as a backup and show what will change</source>
        <translation>Zuerst die Liste des Receivers lesen, als Sicherung aufbewahren und zeigen, was sich ändert</translation>
    </message>
    <message>
        <source>Afterwards read the list back and check it</source>
        <translation>Danach die Liste zurücklesen und prüfen</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Empfangen</translation>
    </message>
</context>
<context>
    <name>veltrin::RecentFileMenu</name>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Dateien</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Dieses Dokument öffnen</translation>
    </message>
</context>
<context>
    <name>veltrin::SatelliteParamsDialog</name>
    <message>
        <source>Satellite Parameters</source>
        <translation>Satellitenparameter</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Satellitenname</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>LNB-Typ</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Satellite Angle</source>
        <translation>Orbitposition</translation>
    </message>
    <message>
        <source>Satellite direction</source>
        <translation>Richtung</translation>
    </message>
</context>
<context>
    <name>veltrin::ShowInfoDialog</name>
    <message>
        <source>LOCK</source>
        <translation>SPERRE</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Video-PID</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Audio-PID</translation>
    </message>
    <message>
        <source>Tele PID</source>
        <translation>TXT-PID</translation>
    </message>
    <message>
        <source>Show Channel information</source>
        <translation>Senderinformationen anzeigen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>veltrin::TransferProgressDialog</name>
    <message>
        <source>Opening the serial port ...</source>
        <translation>Serielle Schnittstelle wird geöffnet ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>veltrin::TransponderParamsDialog</name>
    <message>
        <source>Transponder Parameters</source>
        <translation>Transponderparameter</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Polarisation</source>
        <translation>Polarisation</translation>
    </message>
    <message>
        <source>Symbol rate</source>
        <translation>Symbolrate</translation>
    </message>
</context>
</TS>
