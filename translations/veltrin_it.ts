<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ChannelListPrinter</name>
    <message>
        <source>PAGE %1</source>
        <translation>PAGINA %1</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>Lista canali</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>TV and radio</source>
        <translation>TV e radio</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>CSV for spreadsheets (.csv)</source>
        <translation>CSV per fogli di calcolo (.csv)</translation>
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
        <translation>TV e radio</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Keep at the end</source>
        <translation>Lascia alla fine</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Channels not in the list</source>
        <translation>Canali non presenti nella lista</translation>
    </message>
    <message>
        <source>Copy favourite groups</source>
        <translation>Copia gruppi preferiti</translation>
    </message>
    <message>
        <source>Copy locks</source>
        <translation>Copia blocchi</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>PrintRunner</name>
    <message>
        <source>the file was cut short while it was written (is the disk full or a size limit set?)</source>
        <translation>il file è stato troncato durante la scrittura (il disco è pieno o è impostato un limite di dimensione?)</translation>
    </message>
    <message>
        <source>the pages could not be printed</source>
        <translation>non è stato possibile stampare le pagine</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>non è stato possibile disegnare le pagine</translation>
    </message>
    <message>
        <source>The PDF file %1 was not written: %2.</source>
        <translation>Il file PDF %1 non è stato scritto: %2.</translation>
    </message>
    <message>
        <source>An earlier file of that name is unchanged. Free some space or choose another folder, then print again.</source>
        <translation>Un file precedente con lo stesso nome è rimasto invariato. Liberare spazio o scegliere un&apos;altra cartella, quindi stampare di nuovo.</translation>
    </message>
    <message>
        <source>Printing failed: %1.</source>
        <translation>Stampa non riuscita: %1.</translation>
    </message>
    <message>
        <source>Check the printer, then print again.</source>
        <translation>Controllare la stampante, quindi stampare di nuovo.</translation>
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
Il contenuto precedente del ricevitore è conservato in %1.</translation>
    </message>
    <message>
        <source>The receiver&apos;s list could not be read: %1</source>
        <translation>Impossibile leggere la lista del ricevitore: %1</translation>
    </message>
    <message>
        <source>The received list will replace %1. Save your changes to %1 first?</source>
        <translation>La lista ricevuta sostituirà %1. Salvare prima le modifiche a %1?</translation>
    </message>
    <message>
        <source>Receive from Receiver</source>
        <translation>Ricevi dal ricevitore</translation>
    </message>
    <message>
        <source>The receiver&apos;s list was received, but no backup of it could be kept: %1
Save the list to keep it.</source>
        <translation>La lista del ricevitore è stata ricevuta, ma non è stato possibile conservarne un backup: %1
Salvare la lista per conservarla.</translation>
    </message>
    <message>
        <source>Untitled (received from the receiver)</source>
        <translation>Senza nome (ricevuta dal ricevitore)</translation>
    </message>
    <message>
        <source>The received list was not opened; it is kept in %1.</source>
        <translation>La lista ricevuta non è stata aperta; è conservata in %1.</translation>
    </message>
    <message>
        <source>The received list is not a correct SDX database.</source>
        <translation>La lista ricevuta non è un database SDX valido.</translation>
    </message>
    <message>
        <source>An empty list cannot be sent to the receiver: add satellites or channels first.</source>
        <translation>Impossibile inviare una lista vuota al ricevitore: aggiungere prima satelliti o canali.</translation>
    </message>
    <message>
        <source>This list is larger than the receiver&apos;s 1 MiB buffer and cannot be sent: delete some channels first.</source>
        <translation>Questa lista supera il buffer di 1 MiB del ricevitore e non può essere inviata: eliminare prima alcuni canali.</translation>
    </message>
    <message>
        <source>Send to Receiver: reading the receiver&apos;s list</source>
        <translation>Invia al ricevitore: lettura della lista del ricevitore</translation>
    </message>
    <message>
        <source>Nothing was sent, because the receiver&apos;s list could not be kept as a backup: %1</source>
        <translation>Non è stato inviato nulla, perché non è stato possibile conservare la lista del ricevitore come backup: %1</translation>
    </message>
    <message>
        <source>The receiver&apos;s list is not a correct SDX database, so it cannot be compared; it is kept in %1.
Send this list anyway?</source>
        <translation>La lista del ricevitore non è un database SDX valido, quindi non può essere confrontata; è conservata in %1.
Inviare comunque questa lista?</translation>
    </message>
    <message>
        <source>What will change on the receiver</source>
        <translation>Cosa cambierà sul ricevitore</translation>
    </message>
    <message>
        <source>Send to Receiver</source>
        <translation>Invia al ricevitore</translation>
    </message>
    <message>
        <source>Sending was stopped: the receiver may now hold an incomplete list.</source>
        <translation>Invio interrotto: ora il ricevitore potrebbe contenere una lista incompleta.</translation>
    </message>
    <message>
        <source>The list could not be sent to the receiver: %1</source>
        <translation>Impossibile inviare la lista al ricevitore: %1</translation>
    </message>
    <message>
        <source>The list was sent to the receiver.</source>
        <translation>La lista è stata inviata al ricevitore.</translation>
    </message>
    <message>
        <source>Send to Receiver: reading the list back</source>
        <translation>Invia al ricevitore: rilettura della lista</translation>
    </message>
    <message>
        <source>The list was sent, but it could not be read back to check it: %1</source>
        <translation>La lista è stata inviata, ma non è stato possibile rileggerla per verificarla: %1</translation>
    </message>
    <message>
        <source>The receiver does not hold the list that was sent: %1. Send it again.</source>
        <translation>Il ricevitore non contiene la lista inviata: %1. Inviarla di nuovo.</translation>
    </message>
    <message>
        <source>No backup of a receiver&apos;s list has been kept yet. Receive from Receiver and Send to Receiver keep them in %1.</source>
        <translation>Non è stato ancora conservato alcun backup della lista del ricevitore. &quot;Ricevi dal ricevitore&quot; e &quot;Invia al ricevitore&quot; li conservano in %1.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read: %2.</source>
        <translation>Impossibile leggere il backup %1: %2.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read: it %2.</source>
        <translation>Impossibile leggere il backup %1: il file %2.</translation>
    </message>
    <message>
        <source>Untitled (backup of the receiver&apos;s list of %1)</source>
        <translation>Senza nome (backup della lista del ricevitore del %1)</translation>
    </message>
    <message>
        <source>Changes from %1 to this list</source>
        <translation>Modifiche da %1 a questa lista</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>SDX Files</source>
        <translation>File SDX</translation>
    </message>
    <message>
        <source>Bin Files</source>
        <translation>File BIN</translation>
    </message>
    <message>
        <source>Channel Lists</source>
        <translation>Liste canali</translation>
    </message>
    <message>
        <source>VDR channels.conf</source>
        <translation>VDR channels.conf</translation>
    </message>
    <message>
        <source>CSV Files</source>
        <translation>File CSV</translation>
    </message>
    <message>
        <source>HTM Files</source>
        <translation>File HTM</translation>
    </message>
    <message>
        <source>VDR Channel Lists</source>
        <translation>Liste canali VDR</translation>
    </message>
    <message>
        <source>JPG Files</source>
        <translation>File JPG</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>The %1 translation is missing from %2, so the windows stay in English. Reinstall the program to get it back.</source>
        <translation>La traduzione %1 non è presente in %2, quindi le finestre restano in inglese. Reinstallare il programma per ripristinarla.</translation>
    </message>
    <message>
        <source>%1 was changed by another program.
Reload it?</source>
        <translation>%1 è stato modificato da un altro programma.
Ricaricarlo?</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Save will ask before replacing it.</source>
        <translation>%1 è stato modificato da un altro programma. Al salvataggio verrà chiesta conferma prima di sostituirlo.</translation>
    </message>
    <message>
        <source>Unsaved changes to %1 from %2 were recovered. Open them?</source>
        <translation>Sono state recuperate modifiche non salvate a %1 (%2). Aprirle?</translation>
    </message>
    <message>
        <source>Keep the recovered changes to %1 for later?
No deletes them.</source>
        <translation>Conservare per dopo le modifiche recuperate a %1?
Con &quot;No&quot; vengono eliminate.</translation>
    </message>
    <message>
        <source>The recovered changes to %1 cannot be read (%2).
The copy is kept in %3; remove it there when it is no longer needed.</source>
        <translation>Impossibile leggere le modifiche recuperate a %1 (%2).
La copia è conservata in %3; eliminarla da lì quando non serve più.</translation>
    </message>
    <message>
        <source>its description is damaged</source>
        <translation>la sua descrizione è danneggiata</translation>
    </message>
    <message>
        <source>it is not a correct SDX file</source>
        <translation>non è un file SDX valido</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>is larger than %1</source>
        <translation>è più grande di %1</translation>
    </message>
    <message>
        <source>is larger than the largest SDX file (%1 bytes: the %2-byte header and at most %3 of compressed data)</source>
        <translation>è più grande del file SDX più grande possibile (%1 byte: intestazione di %2 byte e al massimo %3 di dati compressi)</translation>
    </message>
    <message>
        <source>Permission denied: %1</source>
        <translation>Autorizzazione negata: %1</translation>
    </message>
    <message>
        <source>Permission denied: %1 (owner %2, group %3, mode %4)</source>
        <translation>Autorizzazione negata: %1 (proprietario %2, gruppo %3, permessi %4)</translation>
    </message>
    <message>
        <source>Permission denied: %1 may be used by the members of the group &quot;%2&quot;.
You are a member, but this session began before you were added: log out and log in again.</source>
        <translation>Autorizzazione negata: %1 può essere usato dai membri del gruppo &quot;%2&quot;.
L&apos;utente ne fa parte, ma questa sessione è iniziata prima dell&apos;aggiunta al gruppo: disconnettersi e accedere di nuovo.</translation>
    </message>
    <message>
        <source>Permission denied: %1 may be used by the members of the group &quot;%2&quot;.
Add yourself to it with &quot;sudo usermod -aG %2 $USER&quot;, then log out and log in again.</source>
        <translation>Autorizzazione negata: %1 può essere usato dai membri del gruppo &quot;%2&quot;.
Aggiungersi al gruppo con &quot;sudo usermod -aG %2 $USER&quot;, quindi disconnettersi e accedere di nuovo.</translation>
    </message>
    <message>
        <source>ModemManager opens USB serial adapters to look for modems. Stop it with &quot;sudo systemctl stop ModemManager&quot;, or remove it if you have no modem.</source>
        <translation>ModemManager apre gli adattatori seriali USB per cercare modem. Arrestarlo con &quot;sudo systemctl stop ModemManager&quot; oppure rimuoverlo se non si usa un modem.</translation>
    </message>
    <message>
        <source>brltty takes USB serial adapters for Braille displays. Remove it with &quot;sudo apt remove brltty&quot; if you do not use a Braille display.</source>
        <translation>brltty considera gli adattatori seriali USB come display Braille. Rimuoverlo con &quot;sudo apt remove brltty&quot; se non si usa un display Braille.</translation>
    </message>
    <message>
        <source>The device is in use by a process of another user, which this program may not look at.</source>
        <translation>Il dispositivo è in uso da parte di un processo di un altro utente, che questo programma non può esaminare.</translation>
    </message>
    <message>
        <source>The device is in use by another program.</source>
        <translation>Il dispositivo è in uso da parte di un altro programma.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>The device is in use by process %1.</source>
        <translation>Il dispositivo è in uso da parte del processo %1.</translation>
    </message>
    <message>
        <source>The device is in use by processes %1.</source>
        <translation>Il dispositivo è in uso da parte dei processi %1.</translation>
    </message>
    <message>
        <source>No such device: %1</source>
        <translation>Dispositivo inesistente: %1</translation>
    </message>
    <message>
        <source>Not a serial device: %1 (%2)</source>
        <translation>Non è un dispositivo seriale: %1 (%2)</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: %2.</source>
        <translation>Impossibile creare la cartella %1: %2.</translation>
    </message>
    <message>
        <source>No file can be written in %1: %2.</source>
        <translation>Impossibile scrivere file in %1: %2.</translation>
    </message>
    <message>
        <source>The copy could not be written in %1: %2.</source>
        <translation>Impossibile scrivere la copia in %1: %2.</translation>
    </message>
    <message>
        <source>The copy could not be named %1: %2.</source>
        <translation>Impossibile assegnare alla copia il nome %1: %2.</translation>
    </message>
    <message>
        <source>Too many copies of the same second in %1.</source>
        <translation>Troppe copie create nello stesso secondo in %1.</translation>
    </message>
    <message>
        <source>data block %1</source>
        <translation>blocco dati %1</translation>
    </message>
    <message>
        <source>header %1</source>
        <translation>intestazione %1</translation>
    </message>
    <message>
        <source>Add to FAV%1</source>
        <translation>Aggiungi a FAV%1</translation>
    </message>
    <message>
        <source>Remove from FAV%1</source>
        <translation>Rimuovi da FAV%1</translation>
    </message>
    <message>
        <source>Favor are full,can not store more favor</source>
        <translation>I preferiti sono pieni, impossibile memorizzarne altri</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocco</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID video</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID audio</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Sbloccato</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No duplicate channels among the TV channels.</source>
        <translation>Nessun canale duplicato tra i canali TV.</translation>
    </message>
    <message>
        <source>No duplicate channels among the radio channels.</source>
        <translation>Nessun canale duplicato tra i canali radio.</translation>
    </message>
    <message>
        <source>Channels are full,can&apos;t append</source>
        <translation>La lista canali è piena, impossibile aggiungere</translation>
    </message>
    <message>
        <source>Infomation</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Aggiungi canale</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Modifica canale</translation>
    </message>
    <message>
        <source>Are you sure to delete channel ?</source>
        <translation>Eliminare il canale?</translation>
    </message>
    <message>
        <source>Delete Channels</source>
        <translation>Elimina canali</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Fuori intervallo</translation>
    </message>
    <message>
        <source>Swap Channel</source>
        <translation>Scambia canale</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Sposta canale</translation>
    </message>
    <message>
        <source>Sort Channels</source>
        <translation>Ordina canali</translation>
    </message>
    <message>
        <source>Sort Channels by Transponder</source>
        <translation>Ordina canali per transponder</translation>
    </message>
    <message>
        <source>Sort Channels by Satellite</source>
        <translation>Ordina canali per satellite</translation>
    </message>
    <message>
        <source>Lock Channels</source>
        <translation>Blocca canali</translation>
    </message>
    <message>
        <source>Unlock Channels</source>
        <translation>Sblocca canali</translation>
    </message>
    <message>
        <source>Mark Channels Scrambled</source>
        <translation>Segna canali come criptati</translation>
    </message>
    <message>
        <source>Mark Channels Free</source>
        <translation>Segna canali come in chiaro</translation>
    </message>
    <message>
        <source>Move Channels</source>
        <translation>Sposta canali</translation>
    </message>
    <message>
        <source>Delete Duplicates</source>
        <translation>Elimina duplicati</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Audio Languages are full</source>
        <translation>La lista delle lingue audio è piena</translation>
    </message>
    <message>
        <source>Please select item first</source>
        <translation>Selezionare prima un elemento</translation>
    </message>
    <message>
        <source>Do not find the transponder</source>
        <translation>Transponder non trovato</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>tpId %1 (none)</source>
        <translation>tpId %1 (nessuno)</translation>
    </message>
    <message>
        <source>Choose an SDX database, a VDR channels.conf or a CSV file as Export writes them.</source>
        <translation>Scegliere un database SDX, un channels.conf di VDR o un file CSV nel formato scritto da Esporta.</translation>
    </message>
    <message>
        <source>Matched by service: %1</source>
        <translation>Abbinati per servizio: %1</translation>
    </message>
    <message>
        <source>Matched by name: %1</source>
        <translation>Abbinati per nome: %1</translation>
    </message>
    <message>
        <source>Ambiguous names (left out): %1</source>
        <translation>Nomi ambigui (esclusi): %1</translation>
    </message>
    <message>
        <source>Reference entries not found: %1</source>
        <translation>Voci di riferimento non trovate: %1</translation>
    </message>
    <message>
        <source>Channels not in the reference: %1 (to be deleted)</source>
        <translation>Canali assenti nel riferimento: %1 (da eliminare)</translation>
    </message>
    <message>
        <source>Channels not in the reference: %1 (kept at the end)</source>
        <translation>Canali assenti nel riferimento: %1 (lasciati alla fine)</translation>
    </message>
    <message>
        <source>Favourite groups this list does not have (not created): %1</source>
        <translation>Gruppi preferiti assenti in questa lista (non creati): %1</translation>
    </message>
    <message>
        <source>Order Like Another List...</source>
        <translation>Ordina come un&apos;altra lista...</translation>
    </message>
    <message>
        <source>Order Like Another List</source>
        <translation>Ordina come un&apos;altra lista</translation>
    </message>
    <message>
        <source>Channel Lists (*.sdx *.conf *.csv)|*.sdx;*.conf;*.csv|SDX Files (*.sdx)|*.sdx|VDR channels.conf (*.conf)|*.conf|CSV Files (*.csv)|*.csv|All Files (*.*)|*.*||</source>
        <translation>Liste canali (*.sdx *.conf *.csv)|*.sdx;*.conf;*.csv|File SDX (*.sdx)|*.sdx|VDR channels.conf (*.conf)|*.conf|File CSV (*.csv)|*.csv|Tutti i file (*.*)|*.*||</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Sostituirlo?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened.
Replace it with this list?</source>
        <translation>%1 è stato modificato da un altro programma dopo l&apos;apertura.
Sostituirlo con questa lista?</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nuovo file</translation>
    </message>
    <message>
        <source>Can not save file!</source>
        <translation>Impossibile salvare il file!</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Seleziona file</translation>
    </message>
    <message>
        <source>This file is not a correct file,please select another!</source>
        <translation>Il file non è valido, selezionarne un altro!</translation>
    </message>
    <message>
        <source>Can&apos;t not save the file
</source>
        <translation>Impossibile salvare il file
</translation>
    </message>
    <message>
        <source>The change cannot be undone: its saved state is damaged.</source>
        <translation>Impossibile annullare la modifica: il suo stato salvato è danneggiato.</translation>
    </message>
    <message>
        <source>The change cannot be done again: its saved state is damaged.</source>
        <translation>Impossibile ripetere la modifica: il suo stato salvato è danneggiato.</translation>
    </message>
    <message>
        <source>Do you want to save changed data ?</source>
        <translation>Salvare le modifiche?</translation>
    </message>
    <message>
        <source>SDX Files (*.sdx)|*.sdx|All Files (*.*)|*.*||</source>
        <translation>File SDX (*.sdx)|*.sdx|Tutti i file (*.*)|*.*||</translation>
    </message>
    <message>
        <source>SDX Files (*.sdx)|*.sdx|Bin Files (*.bin)|*.bin|All Files (*.*)|*.*||</source>
        <translation>File SDX (*.sdx)|*.sdx|File BIN (*.bin)|*.bin|Tutti i file (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(senza nome)</translation>
    </message>
    <message>
        <source>%1 (transponder %2, service %3)</source>
        <translation>%1 (transponder %2, servizio %3)</translation>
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
        <translation>Canali TV: %1</translation>
    </message>
    <message>
        <source>TV channels added (%1)</source>
        <translation>Canali TV aggiunti (%1)</translation>
    </message>
    <message>
        <source>TV channels removed (%1)</source>
        <translation>Canali TV rimossi (%1)</translation>
    </message>
    <message>
        <source>TV channels changed (%1)</source>
        <translation>Canali TV modificati (%1)</translation>
    </message>
    <message>
        <source>TV channels moved (%1)</source>
        <translation>Canali TV spostati (%1)</translation>
    </message>
    <message>
        <source>Radio channels: %1</source>
        <translation>Canali radio: %1</translation>
    </message>
    <message>
        <source>Radio channels added (%1)</source>
        <translation>Canali radio aggiunti (%1)</translation>
    </message>
    <message>
        <source>Radio channels removed (%1)</source>
        <translation>Canali radio rimossi (%1)</translation>
    </message>
    <message>
        <source>Radio channels changed (%1)</source>
        <translation>Canali radio modificati (%1)</translation>
    </message>
    <message>
        <source>Radio channels moved (%1)</source>
        <translation>Canali radio spostati (%1)</translation>
    </message>
    <message>
        <source>Transponders: %1</source>
        <translation>Transponder: %1</translation>
    </message>
    <message>
        <source>Transponders added (%1)</source>
        <translation>Transponder aggiunti (%1)</translation>
    </message>
    <message>
        <source>Transponders removed (%1)</source>
        <translation>Transponder rimossi (%1)</translation>
    </message>
    <message>
        <source>Transponders changed (%1)</source>
        <translation>Transponder modificati (%1)</translation>
    </message>
    <message>
        <source>Satellites: %1</source>
        <translation>Satelliti: %1</translation>
    </message>
    <message>
        <source>Satellites added (%1)</source>
        <translation>Satelliti aggiunti (%1)</translation>
    </message>
    <message>
        <source>Satellites removed (%1)</source>
        <translation>Satelliti rimossi (%1)</translation>
    </message>
    <message>
        <source>Satellites changed (%1)</source>
        <translation>Satelliti modificati (%1)</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>aggiunti %1</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>rimossi %1</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <translation>modificati %1</translation>
    </message>
    <message>
        <source>%1 moved</source>
        <translation>spostati %1</translation>
    </message>
    <message>
        <source>Receiver settings: changed</source>
        <translation>Impostazioni del ricevitore: modificate</translation>
    </message>
    <message>
        <source>Receiver settings changed</source>
        <translation>Impostazioni del ricevitore modificate</translation>
    </message>
    <message>
        <source>The menu, language, lock, PIN, favourite group name or other settings differ</source>
        <translation>Il menu, la lingua, i blocchi, il PIN, i nomi dei gruppi preferiti o altre impostazioni sono diversi</translation>
    </message>
    <message>
        <source>No differences: both hold the same list.</source>
        <translation>Nessuna differenza: le due liste sono identiche.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Inserire un numero intero.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Inserire un numero intero compreso tra %1 e %2.</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>Inserire un numero.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Inserire un numero compreso tra %1 e %2.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Inserire al massimo %1 caratteri.</translation>
    </message>
    <message>
        <source>Can&apos;t not open the file!</source>
        <translation>Impossibile aprire il file!</translation>
    </message>
    <message>
        <source>The channel list could not be written to %1.</source>
        <translation>Impossibile scrivere la lista canali in %1.</translation>
    </message>
    <message>
        <source>Check that the folder exists and that you may write to it, or choose another file.</source>
        <translation>Verificare che la cartella esista e di avere i permessi di scrittura, oppure scegliere un altro file.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Load Satellite from html file of satellite listing site...</source>
        <translation>Carica satellite da file HTML di un sito di elenchi satellitari...</translation>
    </message>
    <message>
        <source>Select saved html file from satellite listing site </source>
        <translation>Selezionare il file HTML salvato da un sito di elenchi satellitari </translation>
    </message>
    <message>
        <source>Can&apos;t open file !</source>
        <translation>Impossibile aprire il file!</translation>
    </message>
    <message>
        <source>It %1: choose a file.</source>
        <translation>Il file %1: scegliere un file.</translation>
    </message>
    <message>
        <source>It %1, far more than any scan table or channel list.</source>
        <translation>Il file %1, molto più di qualsiasi tabella di scansione o lista canali.</translation>
    </message>
    <message>
        <source>Check that it exists and that you may read it (%1).</source>
        <translation>Verificare che il file esista e di avere i permessi di lettura (%1).</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Impossibile leggere il file %1.</translation>
    </message>
    <message>
        <source>%1 is not a DVB-S scan table.</source>
        <translation>%1 non è una tabella di scansione DVB-S.</translation>
    </message>
    <message>
        <source>Choose a table from %1 (Debian package dtv-scan-tables) or a file in the same format.</source>
        <translation>Scegliere una tabella da %1 (pacchetto Debian dtv-scan-tables) o un file nello stesso formato.</translation>
    </message>
    <message>
        <source>There is no satellite to receive the channels.</source>
        <translation>Nessun satellite a cui assegnare i canali.</translation>
    </message>
    <message>
        <source>Add one with &quot;Add Antenna&quot; or import a scan table first.</source>
        <translation>Aggiungerne prima uno con &quot;Aggiungi satellite&quot; o importare una tabella di scansione.</translation>
    </message>
    <message>
        <source>%1 is neither a dvbv5-scan channel file nor a VDR channels.conf.</source>
        <translation>%1 non è né un file di canali di dvbv5-scan né un channels.conf di VDR.</translation>
    </message>
    <message>
        <source>Choose a channel file that dvbv5-scan wrote or a channels.conf of VDR.</source>
        <translation>Scegliere un file di canali scritto da dvbv5-scan o un channels.conf di VDR.</translation>
    </message>
    <message>
        <source>Import Scan Table...</source>
        <translation>Importa tabella di scansione...</translation>
    </message>
    <message>
        <source>Import Channels...</source>
        <translation>Importa canali...</translation>
    </message>
    <message>
        <source>Import Scan Table</source>
        <translation>Importa tabella di scansione</translation>
    </message>
    <message>
        <source>Import Channels</source>
        <translation>Importa canali</translation>
    </message>
    <message>
        <source>New satellite</source>
        <translation>Nuovo satellite</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>impossibile aprire: %1</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <translation>impossibile leggere il file: %1</translation>
    </message>
    <message>
        <source>is neither an SDX database, a CSV channel list nor a VDR channels.conf</source>
        <translation>non è né un database SDX, né una lista canali CSV, né un channels.conf di VDR</translation>
    </message>
    <message>
        <source>Transponders added: %1</source>
        <translation>Transponder aggiunti: %1</translation>
    </message>
    <message>
        <source>Transponders already present: %1</source>
        <translation>Transponder già presenti: %1</translation>
    </message>
    <message>
        <source>Transponders skipped as DVB-S2: %1</source>
        <translation>Transponder saltati perché DVB-S2: %1</translation>
    </message>
    <message>
        <source>Transponders skipped for a FEC the receiver has no code for (3/5, 4/5, 8/9, 9/10): %1</source>
        <translation>Transponder saltati per un FEC non supportato dal ricevitore (3/5, 4/5, 8/9, 9/10): %1</translation>
    </message>
    <message>
        <source>Transponders skipped for lack of room (the receiver holds 4000): %1</source>
        <translation>Transponder saltati per mancanza di spazio (il ricevitore ne contiene 4000): %1</translation>
    </message>
    <message>
        <source>Transponders skipped for a frequency or symbol rate outside the receiver&apos;s range (1-20000 MHz, 2000-45000 kS/s): %1</source>
        <translation>Transponder saltati per frequenza o Symbol Rate fuori dall&apos;intervallo del ricevitore (1-20000 MHz, 2000-45000 kS/s): %1</translation>
    </message>
    <message>
        <source>%1 transponder(s) with circular polarisation were stored as L -&gt; HOR and R -&gt; VER.</source>
        <translation>%1 transponder con polarizzazione circolare sono stati memorizzati come L -&gt; HOR e R -&gt; VER.</translation>
    </message>
    <message>
        <source>Entries of the file that could not be read: %1</source>
        <translation>Voci del file che non è stato possibile leggere: %1</translation>
    </message>
    <message>
        <source>Channels added: %1 TV, %2 radio</source>
        <translation>Canali aggiunti: %1 TV, %2 radio</translation>
    </message>
    <message>
        <source>Channels already present: %1</source>
        <translation>Canali già presenti: %1</translation>
    </message>
    <message>
        <source>Channels skipped as not DVB-S (DVB-S2, cable, terrestrial): %1</source>
        <translation>Canali saltati perché non DVB-S (DVB-S2, cavo, terrestre): %1</translation>
    </message>
    <message>
        <source>Channels skipped for a FEC the receiver has no code for: %1</source>
        <translation>Canali saltati per un FEC non supportato dal ricevitore: %1</translation>
    </message>
    <message>
        <source>Channels skipped for a transponder outside the receiver&apos;s range: %1</source>
        <translation>Canali saltati per un transponder fuori dall&apos;intervallo del ricevitore: %1</translation>
    </message>
    <message>
        <source>Channels skipped for another satellite that the database does not have: %1</source>
        <translation>Canali saltati per un altro satellite non presente nel database: %1</translation>
    </message>
    <message>
        <source>Channels skipped for lack of room (the receiver holds 6100): %1</source>
        <translation>Canali saltati per mancanza di spazio (il ricevitore ne contiene 6100): %1</translation>
    </message>
    <message>
        <source>Lines or sections of the file that could not be read: %1</source>
        <translation>Righe o sezioni del file che non è stato possibile leggere: %1</translation>
    </message>
    <message>
        <source>Sending main software ...</source>
        <translation>Invio del software principale...</translation>
    </message>
    <message>
        <source>Erasing flash and writing data,please wait ...</source>
        <translation>Cancellazione della flash e scrittura dati, attendere...</translation>
    </message>
    <message>
        <source>Upgrade successfully!</source>
        <translation>Aggiornamento completato!</translation>
    </message>
    <message>
        <source>Downloading the Data ...</source>
        <translation>Invio dei dati...</translation>
    </message>
    <message>
        <source>End !!!</source>
        <translation>Fine!!!</translation>
    </message>
    <message>
        <source>Uploading the database header ...</source>
        <translation>Ricezione dell&apos;intestazione del database...</translation>
    </message>
    <message>
        <source>Uploading Data ... </source>
        <translation>Ricezione dati... </translation>
    </message>
    <message>
        <source>Uploading End ... </source>
        <translation>Ricezione terminata... </translation>
    </message>
    <message>
        <source>End !!! </source>
        <translation>Fine!!! </translation>
    </message>
    <message>
        <source>The serial device has gone away, transfer ended!</source>
        <translation>Il dispositivo seriale è stato scollegato, trasferimento terminato!</translation>
    </message>
    <message>
        <source>The receiver stopped answering, transfer ended!</source>
        <translation>Il ricevitore ha smesso di rispondere, trasferimento terminato!</translation>
    </message>
    <message>
        <source>The receiver&apos;s database is larger than 1 MiB, transfer ended!</source>
        <translation>Il database del ricevitore supera 1 MiB, trasferimento terminato!</translation>
    </message>
    <message>
        <source>Do you really want to stop?</source>
        <translation>Interrompere davvero?</translation>
    </message>
    <message>
        <source>The COM is occupied by other application or other reasons</source>
        <translation>La porta COM è occupata da un&apos;altra applicazione o non è disponibile</translation>
    </message>
    <message>
        <source>GetCommState Error!</source>
        <translation>Errore GetCommState!</translation>
    </message>
    <message>
        <source>SetCommState Error!</source>
        <translation>Errore SetCommState!</translation>
    </message>
    <message>
        <source>Failed to create event for thread!</source>
        <translation>Impossibile creare l&apos;evento per il thread!</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Confronta con</translation>
    </message>
    <message>
        <source>The receiver holds exactly the list that was sent.</source>
        <translation>Il ricevitore contiene esattamente la lista inviata.</translation>
    </message>
    <message>
        <source>Are you sure to delete (%1) satellite?</source>
        <translation>Eliminare il satellite (%1)?</translation>
    </message>
    <message>
        <source>Are you sure to delete this transponder ?
%1</source>
        <translation>Eliminare questo transponder?
%1</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universale</translation>
    </message>
    <message>
        <source>Satellites are full,can&apos;t append the satellite</source>
        <translation>La lista satelliti è piena, impossibile aggiungere il satellite</translation>
    </message>
    <message>
        <source>Transponder are full</source>
        <translation>La lista transponder è piena</translation>
    </message>
    <message>
        <source>Tp is already exist</source>
        <translation>Il TP esiste già</translation>
    </message>
    <message>
        <source>Out ot range</source>
        <translation>Fuori intervallo</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Aggiungi transponder</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Modifica transponder</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motore</translation>
    </message>
    <message>
        <source>%1--Transponder List</source>
        <translation>%1--Lista transponder</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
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
        <translation>Est</translation>
    </message>
    <message>
        <source>Weast</source>
        <translation>Ovest</translation>
    </message>
    <message>
        <source>All Services</source>
        <translation>Tutti i servizi</translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation>Satelliti</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>Lista canali</translation>
    </message>
    <message>
        <source>FAV List</source>
        <translation>Lista FAV</translation>
    </message>
    <message>
        <source>Parental Control</source>
        <translation>Controllo parentale</translation>
    </message>
    <message>
        <source>Other Setting</source>
        <translation>Altre impostazioni</translation>
    </message>
    <message>
        <source>The confirm password is wrong !</source>
        <translation>La password di conferma non corrisponde!</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabo</translation>
    </message>
    <message>
        <source>Farsi</source>
        <translation>Persiano</translation>
    </message>
    <message>
        <source>4:3 Letter Box</source>
        <translation>4:3 Letter Box</translation>
    </message>
    <message>
        <source>4:3 Pan &amp; Scan</source>
        <translation>4:3 Pan &amp; Scan</translation>
    </message>
    <message>
        <source>Color1</source>
        <translation>Colore 1</translation>
    </message>
    <message>
        <source>Color2</source>
        <translation>Colore 2</translation>
    </message>
    <message>
        <source>Color3</source>
        <translation>Colore 3</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Add Antenna</source>
        <translation>Aggiungi satellite</translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation>Modifica satellite</translation>
    </message>
    <message>
        <source>Move Antenna</source>
        <translation>Sposta satellite</translation>
    </message>
    <message>
        <source>Swap Antenna</source>
        <translation>Scambia satellite</translation>
    </message>
    <message>
        <source>Delete Antenna</source>
        <translation>Elimina satellite</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Elimina transponder</translation>
    </message>
    <message>
        <source>Modify Transponders</source>
        <translation>Modifica lista transponder</translation>
    </message>
    <message>
        <source>Import Listing Page</source>
        <translation>Importa pagina elenco</translation>
    </message>
    <message>
        <source>Satellite that receives the transponders:</source>
        <translation>Satellite che riceve i transponder:</translation>
    </message>
    <message>
        <source>Satellite that receives the channels:</source>
        <translation>Satellite che riceve i canali:</translation>
    </message>
    <message>
        <source>Rename FAV Group</source>
        <translation>Rinomina gruppo preferiti</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Impossibile leggere %1: %2.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 è una cartella, non un file.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a device or a pipe, for example).</source>
        <translation>%1 non è un file normale (ad esempio un dispositivo o una pipe).</translation>
    </message>
    <message>
        <source>%1 %2, the size of the receiver&apos;s flash.</source>
        <translation>%1 %2, la dimensione della memoria flash del ricevitore.</translation>
    </message>
    <message>
        <source>%1 is larger than an SDX file can be (64 bytes of header and 1 MiB of data).</source>
        <translation>%1 supera la dimensione massima di un file SDX (64 byte di intestazione e 1 MiB di dati).</translation>
    </message>
    <message>
        <source>Not a valid BMP File</source>
        <translation>File BMP non valido</translation>
    </message>
    <message>
        <source>Read Error!</source>
        <translation>Errore di lettura!</translation>
    </message>
    <message>
        <source>This is a compressed file.</source>
        <translation>Il file è compresso.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insufficiente</translation>
    </message>
    <message>
        <source>Corrupt palette</source>
        <translation>Tavolozza danneggiata</translation>
    </message>
    <message>
        <source>Memory alloc Failed</source>
        <translation>Allocazione di memoria non riuscita</translation>
    </message>
    <message>
        <source>Read Error</source>
        <translation>Errore di lettura</translation>
    </message>
    <message>
        <source>Can&apos;t open file for reading :
%1</source>
        <translation>Impossibile aprire il file in lettura:
%1</translation>
    </message>
    <message>
        <source>Can not load picture file &quot;%1&quot;</source>
        <translation>Impossibile caricare il file immagine &quot;%1&quot;</translation>
    </message>
    <message>
        <source>can&apos;t open logo file</source>
        <translation>impossibile aprire il file del logo</translation>
    </message>
    <message>
        <source>can&apos;t open dll file &quot;m2venc.dll&quot; for file convertion</source>
        <translation>impossibile aprire il file DLL &quot;m2venc.dll&quot; per la conversione del file</translation>
    </message>
    <message>
        <source>can&apos;t load routine from &quot;m2venc.dll&quot; for file convertion</source>
        <translation>impossibile caricare la routine da &quot;m2venc.dll&quot; per la conversione del file</translation>
    </message>
    <message>
        <source>can&apos;t create logo bin file &quot;%1&quot;</source>
        <translation>impossibile creare il file bin del logo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>JPEG :
Can&apos;t open %1
</source>
        <translation>JPEG:
Impossibile aprire %1
</translation>
    </message>
    <message>
        <source>JpegFile :
Out of memory</source>
        <translation>JpegFile:
Memoria insufficiente</translation>
    </message>
    <message>
        <source>Firmware...</source>
        <translation>Firmware...</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Upgrade DRAV V1.021</source>
        <translation>Aggiornamento DRAV V1.021</translation>
    </message>
    <message>
        <source>BoundRate</source>
        <translation>Velocità (baud)</translation>
    </message>
    <message>
        <source>USB Adapter</source>
        <translation>Adattatore USB</translation>
    </message>
    <message>
        <source>Link Status</source>
        <translation>Stato collegamento</translation>
    </message>
    <message>
        <source>File Status</source>
        <translation>Stato file</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>A&amp;vvia</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>&amp;Interrompi</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Checking file,please waiting...</source>
        <translation>Verifica del file in corso, attendere...</translation>
    </message>
    <message>
        <source>Verifing file,please waiting...</source>
        <translation>Convalida del file in corso, attendere...</translation>
    </message>
    <message>
        <source>Not surpported,please select another!</source>
        <translation>Non supportato, selezionarne un altro!</translation>
    </message>
    <message>
        <source>&amp;About Upgrade...</source>
        <translation>&amp;Informazioni sul programma...</translation>
    </message>
    <message>
        <source>About Upgrade</source>
        <translation>Informazioni sul programma</translation>
    </message>
    <message>
        <source>Upgrade Version 5.00</source>
        <translation>Aggiornamento versione 5.00</translation>
    </message>
    <message>
        <source>Download Software</source>
        <translation>Invia software al ricevitore</translation>
    </message>
    <message>
        <source>Download Data</source>
        <translation>Invia dati al ricevitore</translation>
    </message>
    <message>
        <source>Upload Data</source>
        <translation>Ricevi dati dal ricevitore</translation>
    </message>
    <message>
        <source>Download Start Logo</source>
        <translation>Invia logo di avvio</translation>
    </message>
    <message>
        <source>Download Radio Logo</source>
        <translation>Invia logo radio</translation>
    </message>
    <message>
        <source>The receiver sent its database without a name, so there is no file name to save it under.</source>
        <translation>Il ricevitore ha inviato il database senza un nome, quindi non c&apos;è un nome di file con cui salvarlo.</translation>
    </message>
    <message>
        <source>The receiver names its database &quot;%1&quot;, which leaves no file name to save it under (only folders, dots or slashes).</source>
        <translation>Il ricevitore chiama il suo database &quot;%1&quot;, da cui non si ricava un nome di file con cui salvarlo (solo cartelle, punti o barre).</translation>
    </message>
    <message>
        <source>%1 (the earlier %2 is kept as %3)</source>
        <translation>%1 (il precedente %2 è conservato come %3)</translation>
    </message>
    <message>
        <source>Unconnect!</source>
        <translation>Non connesso!</translation>
    </message>
    <message>
        <source>You have opened a correct file!</source>
        <translation>Il file aperto è valido!</translation>
    </message>
    <message>
        <source>Wrong file!</source>
        <translation>File errato!</translation>
    </message>
    <message>
        <source>cannot find comm in HKEY_LOCAL_MACHINE:Hardware\DeviceMap\SerialComm!</source>
        <translation>impossibile trovare porte COM in HKEY_LOCAL_MACHINE:Hardware\DeviceMap\SerialComm!</translation>
    </message>
    <message>
        <source>Open the file failed!</source>
        <translation>Apertura del file non riuscita!</translation>
    </message>
    <message>
        <source>Can&apos;t write the file!</source>
        <translation>Impossibile scrivere il file!</translation>
    </message>
    <message>
        <source>abort!</source>
        <translation>interrotto!</translation>
    </message>
    <message>
        <source>This file is not a software file,please select another!</source>
        <translation>Il file non è un file software, selezionarne un altro!</translation>
    </message>
    <message>
        <source>This is wrong file,please select another!</source>
        <translation>Il file è errato, selezionarne un altro!</translation>
    </message>
    <message>
        <source>Please Select a file first!</source>
        <translation>Selezionare prima un file!</translation>
    </message>
</context>
<context>
    <name>TreePrinter</name>
    <message>
        <source>PAGE %1</source>
        <translation>PAGINA %1</translation>
    </message>
    <message>
        <source>    Satellite Tree</source>
        <translation>    Albero satelliti</translation>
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
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Data: 14/06/2006</source>
        <translation>Data: 14/06/2006</translation>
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
        <translation>Parametri audio</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID audio</translation>
    </message>
    <message>
        <source>Audio Language</source>
        <translation>Lingua audio</translation>
    </message>
</context>
<context>
    <name>veltrin::BackupListDialog</name>
    <message>
        <source>Restore Backup</source>
        <translation>Ripristina backup</translation>
    </message>
    <message>
        <source>The lists the receiver held before they were replaced. The one chosen opens as a new, unsaved list; send it to put it back on the receiver.</source>
        <translation>Le liste che il ricevitore conteneva prima di essere sostituite. Quella scelta si apre come nuova lista non salvata; inviarla per riportarla sul ricevitore.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satelliti</translation>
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
        <translation>Apri</translation>
    </message>
</context>
<context>
    <name>veltrin::CChanvelView</name>
    <message>
        <source>Lock</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>Mark Scrambled</source>
        <translation>Segna come criptato</translation>
    </message>
    <message>
        <source>Mark Free</source>
        <translation>Segna come in chiaro</translation>
    </message>
    <message>
        <source>Add to FAV</source>
        <translation>Aggiungi ai preferiti</translation>
    </message>
    <message>
        <source>Remove from FAV</source>
        <translation>Rimuovi dai preferiti</translation>
    </message>
</context>
<context>
    <name>veltrin::CLeftView</name>
    <message>
        <source>Add Antenna</source>
        <translation>Aggiungi satellite</translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation>Modifica satellite</translation>
    </message>
    <message>
        <source>Move Antenna</source>
        <translation>Sposta satellite</translation>
    </message>
    <message>
        <source>Swap Antenna</source>
        <translation>Scambia satellite</translation>
    </message>
    <message>
        <source>Delete Antenna</source>
        <translation>Elimina satellite</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Aggiungi transponder</translation>
    </message>
    <message>
        <source>Modify Transponders</source>
        <translation>Modifica lista transponder</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Modifica transponder</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Elimina transponder</translation>
    </message>
    <message>
        <source>Rename FAV Group Name</source>
        <translation>Rinomina gruppo preferiti</translation>
    </message>
</context>
<context>
    <name>veltrin::CMainFrame</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nuovo	Ctrl+N</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Crea un nuovo documento
Nuovo</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Apri...	Ctrl+O</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Apre un documento esistente
Apri</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Salva	Ctrl+S</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Salva il documento attivo
Salva</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva co&amp;me...</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Salva il documento attivo con un nuovo nome
Salva con nome</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>Espo&amp;rta...</translation>
    </message>
    <message>
        <source>Write the TV or radio channels as a CSV table or a VDR channels.conf
Export</source>
        <translation>Scrive i canali TV o radio come tabella CSV o come channels.conf di VDR
Esporta</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>S&amp;tampa...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Stampa il documento attivo
Stampa</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Ante&amp;prima di stampa</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Visualizza le pagine intere
Anteprima</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>&amp;Imposta stampante...</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Cambia la stampante e le opzioni di stampa
Stampante</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Imposta stampante</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Chiude l&apos;applicazione; chiede di salvare i documenti
Esci</translation>
    </message>
    <message>
        <source>Receive from Receiver...</source>
        <translation>Ricevi dal ricevitore...</translation>
    </message>
    <message>
        <source>Read the receiver&apos;s channel list over the serial cable
Receive</source>
        <translation>Legge la lista canali del ricevitore tramite il cavo seriale
Ricevi</translation>
    </message>
    <message>
        <source>Send to Receiver...</source>
        <translation>Invia al ricevitore...</translation>
    </message>
    <message>
        <source>Send this channel list to the receiver over the serial cable
Send</source>
        <translation>Invia questa lista canali al ricevitore tramite il cavo seriale
Invia</translation>
    </message>
    <message>
        <source>Restore Backup...</source>
        <translation>Ripristina backup...</translation>
    </message>
    <message>
        <source>Open a list the receiver held before it was replaced
Restore</source>
        <translation>Apre una lista che il ricevitore conteneva prima che fosse sostituita
Ripristina</translation>
    </message>
    <message>
        <source>Compare With...</source>
        <translation>Confronta con...</translation>
    </message>
    <message>
        <source>Show what differs between an SDX file and this list
Compare</source>
        <translation>Mostra le differenze tra un file SDX e questa lista
Confronta</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Aggiungi canale</translation>
    </message>
    <message>
        <source>Add a new Channel
Add CH</source>
        <translation>Aggiunge un nuovo canale
Agg. canale</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Modifica canale</translation>
    </message>
    <message>
        <source>Edit a channel
Edit CH</source>
        <translation>Modifica un canale
Mod. canale</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Elimina canale</translation>
    </message>
    <message>
        <source>Detelte a channel
Del CH</source>
        <translation>Elimina un canale
Elim. canale</translation>
    </message>
    <message>
        <source>Swap Channel</source>
        <translation>Scambia canale</translation>
    </message>
    <message>
        <source>Swap channel
Swap</source>
        <translation>Scambia canale
Scambia</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Sposta canale</translation>
    </message>
    <message>
        <source>Move channel
Move</source>
        <translation>Sposta canale
Sposta</translation>
    </message>
    <message>
        <source>A---&gt;Z</source>
        <translation>A---&gt;Z</translation>
    </message>
    <message>
        <source>Sort Channels from A to Z
AZ</source>
        <translation>Ordina i canali dalla A alla Z
AZ</translation>
    </message>
    <message>
        <source>Z---&gt;A</source>
        <translation>Z---&gt;A</translation>
    </message>
    <message>
        <source>Sort Channels from Z to AZ
ZA</source>
        <translation>Ordina i canali dalla Z alla A
ZA</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Sort Channels by Transponer
Transponder Sort</source>
        <translation>Ordina i canali per transponder
Ordina TP</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Sort Channels by Satellite
Satellite Sort</source>
        <translation>Ordina i canali per satellite
Ordina sat.</translation>
    </message>
    <message>
        <source>Show Channel info...</source>
        <translation>Mostra informazioni canale...</translation>
    </message>
    <message>
        <source>Select the information of channel to show</source>
        <translation>Seleziona le informazioni del canale da mostrare</translation>
    </message>
    <message>
        <source>Find Duplicates...</source>
        <translation>Trova duplicati...</translation>
    </message>
    <message>
        <source>Find channels that are the same service or share a name, and delete the copies
Duplicates</source>
        <translation>Trova i canali che sono lo stesso servizio o hanno lo stesso nome ed elimina le copie
Duplicati</translation>
    </message>
    <message>
        <source>&amp;TV Channel</source>
        <translation>Canali &amp;TV</translation>
    </message>
    <message>
        <source>Show the TV channels
TV</source>
        <translation>Mostra i canali TV
TV</translation>
    </message>
    <message>
        <source>&amp;Radio Channel</source>
        <translation>Canali &amp;radio</translation>
    </message>
    <message>
        <source>Show the Radio channels
Radio</source>
        <translation>Mostra i canali radio
Radio</translation>
    </message>
    <message>
        <source>&amp;About Chanvel...</source>
        <translation>&amp;Informazioni su Chanvel...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Visualizza informazioni sul programma, numero di versione e copyright
Informazioni</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Undo the last change
Undo</source>
        <translation>Annulla l&apos;ultima modifica
Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Redo the change undone last
Redo</source>
        <translation>Ripete l&apos;ultima modifica annullata
Ripeti</translation>
    </message>
    <message>
        <source>Put the channels in the order of another list, with its favourite groups and locks
Order</source>
        <translation>Mette i canali nell&apos;ordine di un&apos;altra lista, con i suoi gruppi preferiti e blocchi
Riordina</translation>
    </message>
    <message>
        <source>&amp;Find Channel	Ctrl+F</source>
        <translation>&amp;Trova canale	Ctrl+F</translation>
    </message>
    <message>
        <source>Find channels by name, service number or PID
Find</source>
        <translation>Trova i canali per nome, numero di servizio o PID
Trova</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Riquadro successivo</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Riquadro precedente</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Sort Channel</source>
        <translation>Ordina canali</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>%1 of %2 radio channels</source>
        <translation>%1 di %2 canali radio</translation>
    </message>
    <message>
        <source>Channels the list shows, of all channels in the table</source>
        <translation>Canali mostrati nella lista, su tutti i canali della tabella</translation>
    </message>
    <message>
        <source>%1 of %2 TV channels</source>
        <translation>%1 di %2 canali TV</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annulla %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ripeti %1</translation>
    </message>
</context>
<context>
    <name>veltrin::ChannelFindBox</name>
    <message>
        <source>Find: part of a name, a service number or a PID (Ctrl+F)</source>
        <translation>Trova: parte di un nome, un numero di servizio o un PID (Ctrl+F)</translation>
    </message>
    <message>
        <source>Shows only the channels whose name holds this text, or whose service number or PID is this number. Escape clears it.</source>
        <translation>Mostra solo i canali il cui nome contiene questo testo o il cui numero di servizio o PID è questo numero. Esc lo cancella.</translation>
    </message>
</context>
<context>
    <name>veltrin::ChannelParamsDialog</name>
    <message>
        <source>Channel Parameters</source>
        <translation>Parametri canale</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID audio</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation>Criptato</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloccato</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destro</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID video</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Nome satellite</translation>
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
        <translation>Set di caratteri dei nomi</translation>
    </message>
    <message>
        <source>Read and write the names of satellites, channels and groups in %1</source>
        <translation>Legge e scrive i nomi di satelliti, canali e gruppi in %1</translation>
    </message>
</context>
<context>
    <name>veltrin::ComparisonDialog</name>
    <message>
        <source>Send to Receiver</source>
        <translation>Invia al ricevitore</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Confronta con</translation>
    </message>
    <message>
        <source>Send this list to the receiver?</source>
        <translation>Inviare questa lista al ricevitore?</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
</context>
<context>
    <name>veltrin::FavGroupNameDialog</name>
    <message>
        <source>Rename FAV group name</source>
        <translation>Rinomina gruppo preferiti</translation>
    </message>
    <message>
        <source>FAV Group Name</source>
        <translation>Nome gruppo FAV</translation>
    </message>
</context>
<context>
    <name>veltrin::FindDuplicatesDialog</name>
    <message>
        <source>1 group</source>
        <translation>1 gruppo</translation>
    </message>
    <message>
        <source>%1 groups</source>
        <translation>%1 gruppi</translation>
    </message>
    <message>
        <source>Find Duplicates - Radio Channels</source>
        <translation>Trova duplicati - Canali radio</translation>
    </message>
    <message>
        <source>Find Duplicates - TV Channels</source>
        <translation>Trova duplicati - Canali TV</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servizio</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID video</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID audio</translation>
    </message>
    <message>
        <source>Favourite groups</source>
        <translation>Gruppi preferiti</translation>
    </message>
    <message>
        <source>Same service (%1)</source>
        <translation>Stesso servizio (%1)</translation>
    </message>
    <message>
        <source>Same name, different service (%1)</source>
        <translation>Stesso nome, servizio diverso (%1)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>%1 (%2 channels)</source>
        <translation>%1 (%2 canali)</translation>
    </message>
    <message>
        <source>1 channel ticked</source>
        <translation>1 canale selezionato</translation>
    </message>
    <message>
        <source>%1 channels ticked</source>
        <translation>%1 canali selezionati</translation>
    </message>
    <message>
        <source>Ticked channels are deleted. Each channel of a same-service group but the first starts ticked; channels that only share a name start unticked.</source>
        <translation>I canali spuntati vengono eliminati. In un gruppo con lo stesso servizio ogni canale tranne il primo è spuntato; i canali che hanno in comune solo il nome non sono spuntati.</translation>
    </message>
</context>
<context>
    <name>veltrin::LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Lingua di sistema</translation>
    </message>
    <message>
        <source>Show the windows in the language of the system</source>
        <translation>Mostra le finestre nella lingua del sistema</translation>
    </message>
    <message>
        <source>Show the windows in %1</source>
        <translation>Mostra le finestre in %1</translation>
    </message>
</context>
<context>
    <name>veltrin::ModifiedTpWindow</name>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>veltrin::MoveRowDialog</name>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
</context>
<context>
    <name>veltrin::OtherSettingWindow</name>
    <message>
        <source>Other Setting</source>
        <translation>Altre impostazioni</translation>
    </message>
    <message>
        <source>Menu Language</source>
        <translation>Lingua menu</translation>
    </message>
    <message>
        <source>Audio Language</source>
        <translation>Lingua audio</translation>
    </message>
    <message>
        <source>RF Channel</source>
        <translation>Canale RF</translation>
    </message>
    <message>
        <source>RF System</source>
        <translation>Sistema RF</translation>
    </message>
    <message>
        <source>TV System</source>
        <translation>Sistema TV</translation>
    </message>
    <message>
        <source>TV Screen Format</source>
        <translation>Formato schermo</translation>
    </message>
    <message>
        <source>Menu Color</source>
        <translation>Colore menu</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Trasparenza</translation>
    </message>
    <message>
        <source>Time Offset</source>
        <translation>Fuso orario</translation>
    </message>
    <message>
        <source>Need Help</source>
        <translation>Mostra guida</translation>
    </message>
</context>
<context>
    <name>veltrin::ParentalControlWindow</name>
    <message>
        <source>Parental Control</source>
        <translation>Controllo parentale</translation>
    </message>
    <message>
        <source>Password Lock</source>
        <translation>Blocco password</translation>
    </message>
    <message>
        <source>Channel Lock</source>
        <translation>Blocco canali</translation>
    </message>
    <message>
        <source>Installation Lock</source>
        <translation>Blocco installazione</translation>
    </message>
    <message>
        <source>System Lock</source>
        <translation>Blocco sistema</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nuova password</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Conferma password</translation>
    </message>
</context>
<context>
    <name>veltrin::PrintPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>Anteprima di stampa</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>S&amp;tampa...</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>Pagina &amp;successiva</translation>
    </message>
    <message>
        <source>Pre&amp;v Page</source>
        <translation>Pagina &amp;precedente</translation>
    </message>
    <message>
        <source>&amp;One Page</source>
        <translation>&amp;Una pagina</translation>
    </message>
    <message>
        <source>&amp;Two Pages</source>
        <translation>&amp;Due pagine</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Zoom avanti</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom i&amp;ndietro</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>No page</source>
        <translation>Nessuna pagina</translation>
    </message>
    <message>
        <source>Pages %1-%2 of %3</source>
        <translation>Pagine %1-%2 di %3</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
</context>
<context>
    <name>veltrin::ReceiverDialog</name>
    <message>
        <source>Send to Receiver</source>
        <translation>Invia al ricevitore</translation>
    </message>
    <message>
        <source>Receive from Receiver</source>
        <translation>Ricevi dal ricevitore</translation>
    </message>
    <message>
        <source>Send this list to the receiver over the serial cable.</source>
        <translation>Invia questa lista al ricevitore tramite il cavo seriale.</translation>
    </message>
    <message>
        <source>Read the receiver&apos;s channel list over the serial cable.
A copy of it is kept as a backup.</source>
        <translation>Legge la lista canali del ricevitore tramite il cavo seriale.
Una copia viene conservata come backup.</translation>
    </message>
    <message>
        <source>The serial port of the cable; a device path may be typed</source>
        <translation>La porta seriale del cavo; è possibile digitare il percorso di un dispositivo</translation>
    </message>
    <message>
        <source>USB Adapter</source>
        <translation>Adattatore USB</translation>
    </message>
    <message>
        <source>First read the receiver&apos;s list, keep it as a backup and show what will change</source>
        <translation>Leggere prima la lista del ricevitore, conservarne un backup e mostrare cosa cambierà</translation>
    </message>
    <message>
        <source>Afterwards read the list back and check it</source>
        <translation>Rileggere poi la lista e verificarla</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Ricevi</translation>
    </message>
</context>
<context>
    <name>veltrin::RecentFileMenu</name>
    <message>
        <source>Recent File</source>
        <translation>File recenti</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Apre questo documento</translation>
    </message>
</context>
<context>
    <name>veltrin::SatelliteParamsDialog</name>
    <message>
        <source>Satellite Parameters</source>
        <translation>Parametri satellite</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Nome satellite</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>Tipo LNB</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motore</translation>
    </message>
    <message>
        <source>Satellite Angle</source>
        <translation>Posizione orbitale</translation>
    </message>
    <message>
        <source>Satellite direction</source>
        <translation>Direzione</translation>
    </message>
</context>
<context>
    <name>veltrin::ShowInfoDialog</name>
    <message>
        <source>LOCK</source>
        <translation>BLOCCO</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID video</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID audio</translation>
    </message>
    <message>
        <source>Tele PID</source>
        <translation>PID TXT</translation>
    </message>
    <message>
        <source>Show Channel information</source>
        <translation>Mostra informazioni canale</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
</context>
<context>
    <name>veltrin::TransferProgressDialog</name>
    <message>
        <source>Opening the serial port ...</source>
        <translation>Apertura della porta seriale...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>veltrin::TransponderParamsDialog</name>
    <message>
        <source>Transponder Parameters</source>
        <translation>Parametri transponder</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Polarisation</source>
        <translation>Polarizzazione</translation>
    </message>
    <message>
        <source>Symbol rate</source>
        <translation>Symbol Rate</translation>
    </message>
</context>
</TS>
