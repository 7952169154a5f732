<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ChannelListPrinter</name>
    <message>
        <source>PAGE %1</source>
        <translation>PAGE %1</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>Liste des chaînes</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Channels</source>
        <translation>Chaînes</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>TV and radio</source>
        <translation>TV et radio</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>CSV for spreadsheets (.csv)</source>
        <translation>CSV pour tableurs (.csv)</translation>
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
        <translation>TV et radio</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Chaînes</translation>
    </message>
    <message>
        <source>Keep at the end</source>
        <translation>Laisser à la fin</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Channels not in the list</source>
        <translation>Chaînes absentes de la liste</translation>
    </message>
    <message>
        <source>Copy favourite groups</source>
        <translation>Copier les groupes de favoris</translation>
    </message>
    <message>
        <source>Copy locks</source>
        <translation>Copier les verrouillages</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PrintRunner</name>
    <message>
        <source>the file was cut short while it was written (is the disk full or a size limit set?)</source>
        <translation>le fichier a été tronqué pendant son écriture (le disque est-il plein ou une limite de taille est-elle fixée&#xa0;?)</translation>
    </message>
    <message>
        <source>the pages could not be printed</source>
        <translation>les pages n&apos;ont pas pu être imprimées</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>les pages n&apos;ont pas pu être dessinées</translation>
    </message>
    <message>
        <source>The PDF file %1 was not written: %2.</source>
        <translation>Le fichier PDF %1 n&apos;a pas été écrit&#xa0;: %2.</translation>
    </message>
    <message>
        <source>An earlier file of that name is unchanged. Free some space or choose another folder, then print again.</source>
        <translation>Un fichier antérieur du même nom reste inchangé. Libérez de l&apos;espace ou choisissez un autre dossier, puis imprimez à nouveau.</translation>
    </message>
    <message>
        <source>Printing failed: %1.</source>
        <translation>L&apos;impression a échoué&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Check the printer, then print again.</source>
        <translation>Vérifiez l&apos;imprimante, puis imprimez à nouveau.</translation>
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
Le contenu précédent du récepteur est conservé dans %1.</translation>
    </message>
    <message>
        <source>The receiver&apos;s list could not be read: %1</source>
        <translation>La liste du récepteur n&apos;a pas pu être lue&#xa0;: %1</translation>
    </message>
    <message>
        <source>The received list will replace %1. Save your changes to %1 first?</source>
        <translation>La liste reçue va remplacer %1. Enregistrer d&apos;abord vos modifications de %1&#xa0;?</translation>
    </message>
    <message>
        <source>Receive from Receiver</source>
        <translation>Recevoir du récepteur</translation>
    </message>
    <message>
        <source>The receiver&apos;s list was received, but no backup of it could be kept: %1
Save the list to keep it.</source>
        <translation>La liste du récepteur a été reçue, mais aucune sauvegarde n&apos;a pu en être conservée&#xa0;: %1
Enregistrez la liste pour la conserver.</translation>
    </message>
    <message>
        <source>Untitled (received from the receiver)</source>
        <translation>Sans titre (reçu du récepteur)</translation>
    </message>
    <message>
        <source>The received list was not opened; it is kept in %1.</source>
        <translation>La liste reçue n&apos;a pas été ouverte&#xa0;; elle est conservée dans %1.</translation>
    </message>
    <message>
        <source>The received list is not a correct SDX database.</source>
        <translation>La liste reçue n&apos;est pas une base de données SDX correcte.</translation>
    </message>
    <message>
        <source>An empty list cannot be sent to the receiver: add satellites or channels first.</source>
        <translation>Une liste vide ne peut pas être envoyée au récepteur&#xa0;: ajoutez d&apos;abord des satellites ou des chaînes.</translation>
    </message>
    <message>
        <source>This list is larger than the receiver&apos;s 1 MiB buffer and cannot be sent: delete some channels first.</source>
        <translation>Cette liste dépasse la mémoire tampon de 1 Mio du récepteur et ne peut pas être envoyée&#xa0;: supprimez d&apos;abord quelques chaînes.</translation>
    </message>
    <message>
        <source>Send to Receiver: reading the receiver&apos;s list</source>
        <translation>Envoyer au récepteur&#xa0;: lecture de la liste du récepteur</translation>
    </message>
    <message>
        <source>Nothing was sent, because the receiver&apos;s list could not be kept as a backup: %1</source>
        <translation>Rien n&apos;a été envoyé, car la liste du récepteur n&apos;a pas pu être conservée en sauvegarde&#xa0;: %1</translation>
    </message>
    <message>
        <source>The receiver&apos;s list is not a correct SDX database, so it cannot be compared; it is kept in %1.
Send this list anyway?</source>
        <translation>La liste du récepteur n&apos;est pas une base de données SDX correcte et ne peut donc pas être comparée&#xa0;; elle est conservée dans %1.
Envoyer quand même cette liste&#xa0;?</translation>
    </message>
    <message>
        <source>What will change on the receiver</source>
        <translation>Ce qui va changer sur le récepteur</translation>
    </message>
    <message>
        <source>Send to Receiver</source>
        <translation>Envoyer au récepteur</translation>
    </message>
    <message>
        <source>Sending was stopped: the receiver may now hold an incomplete list.</source>
        <translation>L&apos;envoi a été interrompu&#xa0;: le récepteur contient peut-être maintenant une liste incomplète.</translation>
    </message>
    <message>
        <source>The list could not be sent to the receiver: %1</source>
        <translation>La liste n&apos;a pas pu être envoyée au récepteur&#xa0;: %1</translation>
    </message>
    <message>
        <source>The list was sent to the receiver.</source>
        <translation>La liste a été envoyée au récepteur.</translation>
    </message>
    <message>
        <source>Send to Receiver: reading the list back</source>
        <translation>Envoyer au récepteur&#xa0;: relecture de la liste</translation>
    </message>
    <message>
        <source>The list was sent, but it could not be read back to check it: %1</source>
        <translation>La liste a été envoyée, mais elle n&apos;a pas pu être relue pour vérification&#xa0;: %1</translation>
    </message>
    <message>
        <source>The receiver does not hold the list that was sent: %1. Send it again.</source>
        <translation>Le récepteur ne contient pas la liste envoyée&#xa0;: %1. Envoyez-la à nouveau.</translation>
    </message>
    <message>
        <source>No backup of a receiver&apos;s list has been kept yet. Receive from Receiver and Send to Receiver keep them in %1.</source>
        <translation>Aucune sauvegarde de liste du récepteur n&apos;a encore été conservée. «&#xa0;Recevoir du récepteur&#xa0;» et «&#xa0;Envoyer au récepteur&#xa0;» les conservent dans %1.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read: %2.</source>
        <translation>La sauvegarde %1 ne peut pas être lue&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read: it %2.</source>
        <translation>La sauvegarde %1 ne peut pas être lue&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Untitled (backup of the receiver&apos;s list of %1)</source>
        <translation>Sans titre (sauvegarde de la liste du récepteur du %1)</translation>
    </message>
    <message>
        <source>Changes from %1 to this list</source>
        <translation>Modifications de %1 vers cette liste</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>SDX Files</source>
        <translation>Fichiers SDX</translation>
    </message>
    <message>
        <source>Bin Files</source>
        <translation>Fichiers BIN</translation>
    </message>
    <message>
        <source>Channel Lists</source>
        <translation>Listes de chaînes</translation>
    </message>
    <message>
        <source>VDR channels.conf</source>
        <translation>VDR channels.conf</translation>
    </message>
    <message>
        <source>CSV Files</source>
        <translation>Fichiers CSV</translation>
    </message>
    <message>
        <source>HTM Files</source>
        <translation>Fichiers HTM</translation>
    </message>
    <message>
        <source>VDR Channel Lists</source>
        <translation>Listes de chaînes VDR</translation>
    </message>
    <message>
        <source>JPG Files</source>
        <translation>Fichiers JPG</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>The %1 translation is missing from %2, so the windows stay in English. Reinstall the program to get it back.</source>
        <translation>La traduction «&#xa0;%1&#xa0;» est absente de %2&#xa0;; les fenêtres restent donc en anglais. Réinstallez le programme pour la récupérer.</translation>
    </message>
    <message>
        <source>%1 was changed by another program.
Reload it?</source>
        <translation>%1 a été modifié par un autre programme.
Le recharger&#xa0;?</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Save will ask before replacing it.</source>
        <translation>%1 a été modifié par un autre programme. L&apos;enregistrement demandera confirmation avant de le remplacer.</translation>
    </message>
    <message>
        <source>Unsaved changes to %1 from %2 were recovered. Open them?</source>
        <translation>Des modifications non enregistrées de %1 (%2) ont été récupérées. Les ouvrir&#xa0;?</translation>
    </message>
    <message>
        <source>Keep the recovered changes to %1 for later?
No deletes them.</source>
        <translation>Conserver pour plus tard les modifications récupérées de %1&#xa0;?
Non les supprime.</translation>
    </message>
    <message>
        <source>The recovered changes to %1 cannot be read (%2).
The copy is kept in %3; remove it there when it is no longer needed.</source>
        <translation>Les modifications récupérées de %1 ne peuvent pas être lues (%2).
La copie est conservée dans %3&#xa0;; supprimez-la de cet endroit lorsqu&apos;elle n&apos;est plus utile.</translation>
    </message>
    <message>
        <source>its description is damaged</source>
        <translation>sa description est endommagée</translation>
    </message>
    <message>
        <source>it is not a correct SDX file</source>
        <translation>ce n&apos;est pas un fichier SDX correct</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>est un dossier</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>is larger than %1</source>
        <translation>dépasse %1</translation>
    </message>
    <message>
        <source>is larger than the largest SDX file (%1 bytes: the %2-byte header and at most %3 of compressed data)</source>
        <translation>dépasse la taille du plus grand fichier SDX (%1 octets&#xa0;: en-tête de %2 octets et au plus %3 de données compressées)</translation>
    </message>
    <message>
        <source>Permission denied: %1</source>
        <translation>Accès refusé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Permission denied: %1 (owner %2, group %3, mode %4)</source>
        <translation>Accès refusé&#xa0;: %1 (propriétaire %2, groupe %3, mode %4)</translation>
    </message>
    <message>
        <source>Permission denied: %1 may be used by the members of the group &quot;%2&quot;.
You are a member, but this session began before you were added: log out and log in again.</source>
        <translation>Accès refusé&#xa0;: %1 est utilisable par les membres du groupe «&#xa0;%2&#xa0;».
Vous en êtes membre, mais cette session a commencé avant votre ajout&#xa0;: déconnectez-vous puis reconnectez-vous.</translation>
    </message>
    <message>
        <source>Permission denied: %1 may be used by the members of the group &quot;%2&quot;.
Add yourself to it with &quot;sudo usermod -aG %2 $USER&quot;, then log out and log in again.</source>
        <translation>Accès refusé&#xa0;: %1 est utilisable par les membres du groupe «&#xa0;%2&#xa0;».
Ajoutez-vous à ce groupe avec «&#xa0;sudo usermod -aG %2 $USER&#xa0;», puis déconnectez-vous et reconnectez-vous.</translation>
    </message>
    <message>
        <source>ModemManager opens USB serial adapters to look for modems. Stop it with &quot;sudo systemctl stop ModemManager&quot;, or remove it if you have no modem.</source>
        <translation>ModemManager ouvre les adaptateurs série USB pour y chercher des modems. Arrêtez-le avec «&#xa0;sudo systemctl stop ModemManager&#xa0;», ou supprimez-le si vous n&apos;avez pas de modem.</translation>
    </message>
    <message>
        <source>brltty takes USB serial adapters for Braille displays. Remove it with &quot;sudo apt remove brltty&quot; if you do not use a Braille display.</source>
        <translation>brltty prend les adaptateurs série USB pour des afficheurs braille. Supprimez-le avec «&#xa0;sudo apt remove brltty&#xa0;» si vous n&apos;utilisez pas d&apos;afficheur braille.</translation>
    </message>
    <message>
        <source>The device is in use by a process of another user, which this program may not look at.</source>
        <translation>Le périphérique est utilisé par un processus d&apos;un autre utilisateur, que ce programme n&apos;a pas le droit d&apos;examiner.</translation>
    </message>
    <message>
        <source>The device is in use by another program.</source>
        <translation>Le périphérique est utilisé par un autre programme.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>The device is in use by process %1.</source>
        <translation>Le périphérique est utilisé par le processus %1.</translation>
    </message>
    <message>
        <source>The device is in use by processes %1.</source>
        <translation>Le périphérique est utilisé par les processus %1.</translation>
    </message>
    <message>
        <source>No such device: %1</source>
        <translation>Périphérique introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not a serial device: %1 (%2)</source>
        <translation>Ce n&apos;est pas un périphérique série&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: %2.</source>
        <translation>Le dossier %1 ne peut pas être créé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>No file can be written in %1: %2.</source>
        <translation>Aucun fichier ne peut être écrit dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The copy could not be written in %1: %2.</source>
        <translation>La copie n&apos;a pas pu être écrite dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The copy could not be named %1: %2.</source>
        <translation>La copie n&apos;a pas pu être nommée %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Too many copies of the same second in %1.</source>
        <translation>Trop de copies de la même seconde dans %1.</translation>
    </message>
    <message>
        <source>data block %1</source>
        <translation>bloc de données %1</translation>
    </message>
    <message>
        <source>header %1</source>
        <translation>en-tête %1</translation>
    </message>
    <message>
        <source>Add to FAV%1</source>
        <translation>Ajouter à FAV%1</translation>
    </message>
    <message>
        <source>Remove from FAV%1</source>
        <translation>Retirer de FAV%1</translation>
    </message>
    <message>
        <source>Favor are full,can not store more favor</source>
        <translation>Les favoris sont pleins, impossible d&apos;en ajouter</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrou</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID vidéo</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID audio</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No duplicate channels among the TV channels.</source>
        <translation>Aucune chaîne en double parmi les chaînes TV.</translation>
    </message>
    <message>
        <source>No duplicate channels among the radio channels.</source>
        <translation>Aucune chaîne en double parmi les chaînes radio.</translation>
    </message>
    <message>
        <source>Channels are full,can&apos;t append</source>
        <translation>La liste des chaînes est pleine, impossible d&apos;ajouter</translation>
    </message>
    <message>
        <source>Infomation</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Ajouter une chaîne</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Modifier une chaîne</translation>
    </message>
    <message>
        <source>Are you sure to delete channel ?</source>
        <translation>Voulez-vous vraiment supprimer la chaîne&#xa0;?</translation>
    </message>
    <message>
        <source>Delete Channels</source>
        <translation>Supprimer des chaînes</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Hors limites</translation>
    </message>
    <message>
        <source>Swap Channel</source>
        <translation>Permuter des chaînes</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Déplacer une chaîne</translation>
    </message>
    <message>
        <source>Sort Channels</source>
        <translation>Trier les chaînes</translation>
    </message>
    <message>
        <source>Sort Channels by Transponder</source>
        <translation>Trier les chaînes par transpondeur</translation>
    </message>
    <message>
        <source>Sort Channels by Satellite</source>
        <translation>Trier les chaînes par satellite</translation>
    </message>
    <message>
        <source>Lock Channels</source>
        <translation>Verrouiller les chaînes</translation>
    </message>
    <message>
        <source>Unlock Channels</source>
        <translation>Déverrouiller les chaînes</translation>
    </message>
    <message>
        <source>Mark Channels Scrambled</source>
        <translation>Marquer les chaînes comme cryptées</translation>
    </message>
    <message>
        <source>Mark Channels Free</source>
        <translation>Marquer les chaînes comme en clair</translation>
    </message>
    <message>
        <source>Move Channels</source>
        <translation>Déplacer les chaînes</translation>
    </message>
    <message>
        <source>Delete Duplicates</source>
        <translation>Supprimer les doublons</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Audio Languages are full</source>
        <translation>Les langues audio sont pleines</translation>
    </message>
    <message>
        <source>Please select item first</source>
        <translation>Veuillez d&apos;abord sélectionner un élément</translation>
    </message>
    <message>
        <source>Do not find the transponder</source>
        <translation>Transpondeur introuvable</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>tpId %1 (none)</source>
        <translation>tpId %1 (aucun)</translation>
    </message>
    <message>
        <source>Choose an SDX database, a VDR channels.conf or a CSV file as Export writes them.</source>
        <translation>Choisissez une base de données SDX, un channels.conf VDR ou un fichier CSV tels qu&apos;Exporter les écrit.</translation>
    </message>
    <message>
        <source>Matched by service: %1</source>
        <translation>Associées par service&#xa0;: %1</translation>
    </message>
    <message>
        <source>Matched by name: %1</source>
        <translation>Associées par nom&#xa0;: %1</translation>
    </message>
    <message>
        <source>Ambiguous names (left out): %1</source>
        <translation>Noms ambigus (ignorés)&#xa0;: %1</translation>
    </message>
    <message>
        <source>Reference entries not found: %1</source>
        <translation>Entrées de référence introuvables&#xa0;: %1</translation>
    </message>
    <message>
        <source>Channels not in the reference: %1 (to be deleted)</source>
        <translation>Chaînes absentes de la référence&#xa0;: %1 (à supprimer)</translation>
    </message>
    <message>
        <source>Channels not in the reference: %1 (kept at the end)</source>
        <translation>Chaînes absentes de la référence&#xa0;: %1 (laissées à la fin)</translation>
    </message>
    <message>
        <source>Favourite groups this list does not have (not created): %1</source>
        <translation>Groupes de favoris absents de cette liste (non créés)&#xa0;: %1</translation>
    </message>
    <message>
        <source>Order Like Another List...</source>
        <translation>Ordonner comme une autre liste...</translation>
    </message>
    <message>
        <source>Order Like Another List</source>
        <translation>Ordonner comme une autre liste</translation>
    </message>
    <message>
        <source>Channel Lists (*.sdx *.conf *.csv)|*.sdx;*.conf;*.csv|SDX Files (*.sdx)|*.sdx|VDR channels.conf (*.conf)|*.conf|CSV Files (*.csv)|*.csv|All Files (*.*)|*.*||</source>
        <translation>Listes de chaînes (*.sdx *.conf *.csv)|*.sdx;*.conf;*.csv|Fichiers SDX (*.sdx)|*.sdx|VDR channels.conf (*.conf)|*.conf|Fichiers CSV (*.csv)|*.csv|Tous les fichiers (*.*)|*.*||</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened.
Replace it with this list?</source>
        <translation>%1 a été modifié par un autre programme depuis son ouverture.
Le remplacer par cette liste&#xa0;?</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nouveau fichier</translation>
    </message>
    <message>
        <source>Can not save file!</source>
        <translation>Impossible d&apos;enregistrer le fichier&#xa0;!</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Sélectionner un fichier</translation>
    </message>
    <message>
        <source>This file is not a correct file,please select another!</source>
        <translation>Ce fichier n&apos;est pas correct, veuillez en sélectionner un autre&#xa0;!</translation>
    </message>
    <message>
        <source>Can&apos;t not save the file
</source>
        <translation>Impossible d&apos;enregistrer le fichier
</translation>
    </message>
    <message>
        <source>The change cannot be undone: its saved state is damaged.</source>
        <translation>La modification ne peut pas être annulée&#xa0;: son état enregistré est endommagé.</translation>
    </message>
    <message>
        <source>The change cannot be done again: its saved state is damaged.</source>
        <translation>La modification ne peut pas être rétablie&#xa0;: son état enregistré est endommagé.</translation>
    </message>
    <message>
        <source>Do you want to save changed data ?</source>
        <translation>Voulez-vous enregistrer les modifications&#xa0;?</translation>
    </message>
    <message>
        <source>SDX Files (*.sdx)|*.sdx|All Files (*.*)|*.*||</source>
        <translation>Fichiers SDX (*.sdx)|*.sdx|Tous les fichiers (*.*)|*.*||</translation>
    </message>
    <message>
        <source>SDX Files (*.sdx)|*.sdx|Bin Files (*.bin)|*.bin|All Files (*.*)|*.*||</source>
        <translation>Fichiers SDX (*.sdx)|*.sdx|Fichiers BIN (*.bin)|*.bin|Tous les fichiers (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sans nom)</translation>
    </message>
    <message>
        <source>%1 (transponder %2, service %3)</source>
        <translation>%1 (transpondeur %2, service %3)</translation>
    </message>
    <message>
        <source>Transponder %1</source>
        <translation>Transpondeur %1</translation>
    </message>
    <message>
        <source>Transponder %1: %2 MHz, %3 kS/s</source>
        <translation>Transpondeur %1&#xa0;: %2 MHz, %3 Ks/s</translation>
    </message>
    <message>
        <source>TV channels: %1</source>
        <translation>Chaînes TV&#xa0;: %1</translation>
    </message>
    <message>
        <source>TV channels added (%1)</source>
        <translation>Chaînes TV ajoutées (%1)</translation>
    </message>
    <message>
        <source>TV channels removed (%1)</source>
        <translation>Chaînes TV supprimées (%1)</translation>
    </message>
    <message>
        <source>TV channels changed (%1)</source>
        <translation>Chaînes TV modifiées (%1)</translation>
    </message>
    <message>
        <source>TV channels moved (%1)</source>
        <translation>Chaînes TV déplacées (%1)</translation>
    </message>
    <message>
        <source>Radio channels: %1</source>
        <translation>Chaînes radio&#xa0;: %1</translation>
    </message>
    <message>
        <source>Radio channels added (%1)</source>
        <translation>Chaînes radio ajoutées (%1)</translation>
    </message>
    <message>
        <source>Radio channels removed (%1)</source>
        <translation>Chaînes radio supprimées (%1)</translation>
    </message>
    <message>
        <source>Radio channels changed (%1)</source>
        <translation>Chaînes radio modifiées (%1)</translation>
    </message>
    <message>
        <source>Radio channels moved (%1)</source>
        <translation>Chaînes radio déplacées (%1)</translation>
    </message>
    <message>
        <source>Transponders: %1</source>
        <translation>Transpondeurs&#xa0;: %1</translation>
    </message>
    <message>
        <source>Transponders added (%1)</source>
        <translation>Transpondeurs ajoutés (%1)</translation>
    </message>
    <message>
        <source>Transponders removed (%1)</source>
        <translation>Transpondeurs supprimés (%1)</translation>
    </message>
    <message>
        <source>Transponders changed (%1)</source>
        <translation>Transpondeurs modifiés (%1)</translation>
    </message>
    <message>
        <source>Satellites: %1</source>
        <translation>Satellites&#xa0;: %1</translation>
    </message>
    <message>
        <source>Satellites added (%1)</source>
        <translation>Satellites ajoutés (%1)</translation>
    </message>
    <message>
        <source>Satellites removed (%1)</source>
        <translation>Satellites supprimés (%1)</translation>
    </message>
    <message>
        <source>Satellites changed (%1)</source>
        <translation>Satellites modifiés (%1)</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>%1 ajout(s)</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>%1 suppression(s)</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <translation>%1 modification(s)</translation>
    </message>
    <message>
        <source>%1 moved</source>
        <translation>%1 déplacement(s)</translation>
    </message>
    <message>
        <source>Receiver settings: changed</source>
        <translation>Paramètres du récepteur&#xa0;: modifiés</translation>
    </message>
    <message>
        <source>Receiver settings changed</source>
        <translation>Paramètres du récepteur modifiés</translation>
    </message>
    <message>
        <source>The menu, language, lock, PIN, favourite group name or other settings differ</source>
        <translation>Le menu, la langue, le verrouillage, le code PIN, le nom d&apos;un groupe de favoris ou d&apos;autres paramètres diffèrent</translation>
    </message>
    <message>
        <source>No differences: both hold the same list.</source>
        <translation>Aucune différence&#xa0;: les deux contiennent la même liste.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Veuillez saisir un nombre entier.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Veuillez saisir un nombre entier compris entre %1 et %2.</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>Veuillez saisir un nombre.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Veuillez saisir un nombre compris entre %1 et %2.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Veuillez ne pas saisir plus de %1 caractères.</translation>
    </message>
    <message>
        <source>Can&apos;t not open the file!</source>
        <translation>Impossible d&apos;ouvrir le fichier&#xa0;!</translation>
    </message>
    <message>
        <source>The channel list could not be written to %1.</source>
        <translation>La liste des chaînes n&apos;a pas pu être écrite dans %1.</translation>
    </message>
    <message>
        <source>Check that the folder exists and that you may write to it, or choose another file.</source>
        <translation>Vérifiez que le dossier existe et que vous pouvez y écrire, ou choisissez un autre fichier.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Load Satellite from html file of satellite listing site...</source>
        <translation>Charger des satellites depuis le fichier HTML d&apos;un site de listes de satellites...</translation>
    </message>
    <message>
        <source>Select saved html file from satellite listing site </source>
        <translation>Sélectionner le fichier HTML enregistré d&apos;un site de listes de satellites </translation>
    </message>
    <message>
        <source>Can&apos;t open file !</source>
        <translation>Impossible d&apos;ouvrir le fichier&#xa0;!</translation>
    </message>
    <message>
        <source>It %1: choose a file.</source>
        <translation>Raison&#xa0;: %1. Choisissez un fichier.</translation>
    </message>
    <message>
        <source>It %1, far more than any scan table or channel list.</source>
        <translation>Taille&#xa0;: %1, bien plus que toute table de recherche ou liste de chaînes.</translation>
    </message>
    <message>
        <source>Check that it exists and that you may read it (%1).</source>
        <translation>Vérifiez qu&apos;il existe et que vous pouvez le lire (%1).</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Le fichier %1 n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>%1 is not a DVB-S scan table.</source>
        <translation>%1 n&apos;est pas une table de recherche DVB-S.</translation>
    </message>
    <message>
        <source>Choose a table from %1 (Debian package dtv-scan-tables) or a file in the same format.</source>
        <translation>Choisissez une table de %1 (paquet Debian dtv-scan-tables) ou un fichier au même format.</translation>
    </message>
    <message>
        <source>There is no satellite to receive the channels.</source>
        <translation>Aucun satellite ne peut recevoir les chaînes.</translation>
    </message>
    <message>
        <source>Add one with &quot;Add Antenna&quot; or import a scan table first.</source>
        <translation>Ajoutez-en un avec «&#xa0;Ajouter un satellite&#xa0;» ou importez d&apos;abord une table de recherche.</translation>
    </message>
    <message>
        <source>%1 is neither a dvbv5-scan channel file nor a VDR channels.conf.</source>
        <translation>%1 n&apos;est ni un fichier de chaînes dvbv5-scan ni un channels.conf VDR.</translation>
    </message>
    <message>
        <source>Choose a channel file that dvbv5-scan wrote or a channels.conf of VDR.</source>
        <translation>Choisissez un fichier de chaînes écrit par dvbv5-scan ou un channels.conf de VDR.</translation>
    </message>
    <message>
        <source>Import Scan Table...</source>
        <translation>Importer une table de recherche...</translation>
    </message>
    <message>
        <source>Import Channels...</source>
        <translation>Importer des chaînes...</translation>
    </message>
    <message>
        <source>Import Scan Table</source>
        <translation>Importer une table de recherche</translation>
    </message>
    <message>
        <source>Import Channels</source>
        <translation>Importer des chaînes</translation>
    </message>
    <message>
        <source>New satellite</source>
        <translation>Nouveau satellite</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>ouverture impossible&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <translation>lecture du fichier impossible&#xa0;: %1</translation>
    </message>
    <message>
        <source>is neither an SDX database, a CSV channel list nor a VDR channels.conf</source>
        <translation>n&apos;est ni une base de données SDX, ni une liste de chaînes CSV, ni un channels.conf VDR</translation>
    </message>
    <message>
        <source>Transponders added: %1</source>
        <translation>Transpondeurs ajoutés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Transponders already present: %1</source>
        <translation>Transpondeurs déjà présents&#xa0;: %1</translation>
    </message>
    <message>
        <source>Transponders skipped as DVB-S2: %1</source>
        <translation>Transpondeurs ignorés car DVB-S2&#xa0;: %1</translation>
    </message>
    <message>
        <source>Transponders skipped for a FEC the receiver has no code for (3/5, 4/5, 8/9, 9/10): %1</source>
        <translation>Transpondeurs ignorés car leur FEC n&apos;a pas de code dans le récepteur (3/5, 4/5, 8/9, 9/10)&#xa0;: %1</translation>
    </message>
    <message>
        <source>Transponders skipped for lack of room (the receiver holds 4000): %1</source>
        <translation>Transpondeurs ignorés faute de place (le récepteur en contient 4000)&#xa0;: %1</translation>
    </message>
    <message>
        <source>Transponders skipped for a frequency or symbol rate outside the receiver&apos;s range (1-20000 MHz, 2000-45000 kS/s): %1</source>
        <translation>Transpondeurs ignorés car leur fréquence ou leur débit symbole est hors de la plage du récepteur (1-20000 MHz, 2000-45000 Ks/s)&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 transponder(s) with circular polarisation were stored as L -&gt; HOR and R -&gt; VER.</source>
        <translation>%1 transpondeur(s) en polarisation circulaire enregistré(s) avec L -&gt; HOR et R -&gt; VER.</translation>
    </message>
    <message>
        <source>Entries of the file that could not be read: %1</source>
        <translation>Entrées du fichier illisibles&#xa0;: %1</translation>
    </message>
    <message>
        <source>Channels added: %1 TV, %2 radio</source>
        <translation>Chaînes ajoutées&#xa0;: %1 TV, %2 radio</translation>
    </message>
    <message>
        <source>Channels already present: %1</source>
        <translation>Chaînes déjà présentes&#xa0;: %1</translation>
    </message>
    <message>
        <source>Channels skipped as not DVB-S (DVB-S2, cable, terrestrial): %1</source>
        <translation>Chaînes ignorées car non DVB-S (DVB-S2, câble, terrestre)&#xa0;: %1</translation>
    </message>
    <message>
        <source>Channels skipped for a FEC the receiver has no code for: %1</source>
        <translation>Chaînes ignorées car leur FEC n&apos;a pas de code dans le récepteur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Channels skipped for a transponder outside the receiver&apos;s range: %1</source>
        <translation>Chaînes ignorées car leur transpondeur est hors de la plage du récepteur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Channels skipped for another satellite that the database does not have: %1</source>
        <translation>Chaînes ignorées car leur satellite est absent de la base de données&#xa0;: %1</translation>
    </message>
    <message>
        <source>Channels skipped for lack of room (the receiver holds 6100): %1</source>
        <translation>Chaînes ignorées faute de place (le récepteur en contient 6100)&#xa0;: %1</translation>
    </message>
    <message>
        <source>Lines or sections of the file that could not be read: %1</source>
        <translation>Lignes ou sections du fichier illisibles&#xa0;: %1</translation>
    </message>
    <message>
        <source>Sending main software ...</source>
        <translation>Envoi du logiciel principal...</translation>
    </message>
    <message>
        <source>Erasing flash and writing data,please wait ...</source>
        <translation>Effacement de la mémoire flash et écriture des données, veuillez patienter...</translation>
    </message>
    <message>
        <source>Upgrade successfully!</source>
        <translation>Mise à jour réussie&#xa0;!</translation>
    </message>
    <message>
        <source>Downloading the Data ...</source>
        <translation>Envoi des données...</translation>
    </message>
    <message>
        <source>End !!!</source>
        <translation>Terminé&#xa0;!!!</translation>
    </message>
    <message>
        <source>Uploading the database header ...</source>
        <translation>Réception de l&apos;en-tête de la base de données...</translation>
    </message>
    <message>
        <source>Uploading Data ... </source>
        <translation>Réception des données... </translation>
    </message>
    <message>
        <source>Uploading End ... </source>
        <translation>Fin de la réception... </translation>
    </message>
    <message>
        <source>End !!! </source>
        <translation>Terminé&#xa0;!!! </translation>
    </message>
    <message>
        <source>The serial device has gone away, transfer ended!</source>
        <translation>Le périphérique série a disparu, transfert interrompu&#xa0;!</translation>
    </message>
    <message>
        <source>The receiver stopped answering, transfer ended!</source>
        <translation>Le récepteur ne répond plus, transfert interrompu&#xa0;!</translation>
    </message>
    <message>
        <source>The receiver&apos;s database is larger than 1 MiB, transfer ended!</source>
        <translation>La base de données du récepteur dépasse 1 Mio, transfert interrompu&#xa0;!</translation>
    </message>
    <message>
        <source>Do you really want to stop?</source>
        <translation>Voulez-vous vraiment arrêter&#xa0;?</translation>
    </message>
    <message>
        <source>The COM is occupied by other application or other reasons</source>
        <translation>Le port COM est occupé par une autre application ou pour une autre raison</translation>
    </message>
    <message>
        <source>GetCommState Error!</source>
        <translation>Erreur GetCommState&#xa0;!</translation>
    </message>
    <message>
        <source>SetCommState Error!</source>
        <translation>Erreur SetCommState&#xa0;!</translation>
    </message>
    <message>
        <source>Failed to create event for thread!</source>
        <translation>Impossible de créer l&apos;événement du thread&#xa0;!</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Comparer avec</translation>
    </message>
    <message>
        <source>The receiver holds exactly the list that was sent.</source>
        <translation>Le récepteur contient exactement la liste envoyée.</translation>
    </message>
    <message>
        <source>Are you sure to delete (%1) satellite?</source>
        <translation>Voulez-vous vraiment supprimer le satellite (%1)&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure to delete this transponder ?
%1</source>
        <translation>Voulez-vous vraiment supprimer ce transpondeur&#xa0;?
%1</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universel</translation>
    </message>
    <message>
        <source>Satellites are full,can&apos;t append the satellite</source>
        <translation>Les satellites sont pleins, impossible d&apos;ajouter le satellite</translation>
    </message>
    <message>
        <source>Transponder are full</source>
        <translation>Les transpondeurs sont pleins</translation>
    </message>
    <message>
        <source>Tp is already exist</source>
        <translation>Le TP existe déjà</translation>
    </message>
    <message>
        <source>Out ot range</source>
        <translation>Hors limites</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Ajouter un transpondeur</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Modifier un transpondeur</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Moteur</translation>
    </message>
    <message>
        <source>%1--Transponder List</source>
        <translation>%1--Liste des transpondeurs</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Marche</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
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
        <translation>Ouest</translation>
    </message>
    <message>
        <source>All Services</source>
        <translation>Tous les services</translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation>Satellites</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>Liste des chaînes</translation>
    </message>
    <message>
        <source>FAV List</source>
        <translation>Liste FAV</translation>
    </message>
    <message>
        <source>Parental Control</source>
        <translation>Contrôle parental</translation>
    </message>
    <message>
        <source>Other Setting</source>
        <translation>Autres paramètres</translation>
    </message>
    <message>
        <source>The confirm password is wrong !</source>
        <translation>Le mot de passe de confirmation est incorrect&#xa0;!</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turc</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabe</translation>
    </message>
    <message>
        <source>Farsi</source>
        <translation>Persan</translation>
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
        <translation>Couleur 1</translation>
    </message>
    <message>
        <source>Color2</source>
        <translation>Couleur 2</translation>
    </message>
    <message>
        <source>Color3</source>
        <translation>Couleur 3</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Add Antenna</source>
        <translation>Ajouter un satellite</translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation>Modifier un satellite</translation>
    </message>
    <message>
        <source>Move Antenna</source>
        <translation>Déplacer un satellite</translation>
    </message>
    <message>
        <source>Swap Antenna</source>
        <translation>Permuter un satellite</translation>
    </message>
    <message>
        <source>Delete Antenna</source>
        <translation>Supprimer un satellite</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Supprimer un transpondeur</translation>
    </message>
    <message>
        <source>Modify Transponders</source>
        <translation>Modifier les transpondeurs</translation>
    </message>
    <message>
        <source>Import Listing Page</source>
        <translation>Importer une page de liste</translation>
    </message>
    <message>
        <source>Satellite that receives the transponders:</source>
        <translation>Satellite qui reçoit les transpondeurs&#xa0;:</translation>
    </message>
    <message>
        <source>Satellite that receives the channels:</source>
        <translation>Satellite qui reçoit les chaînes&#xa0;:</translation>
    </message>
    <message>
        <source>Rename FAV Group</source>
        <translation>Renommer le groupe de favoris</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Impossible de lire %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a device or a pipe, for example).</source>
        <translation>%1 n&apos;est pas un fichier ordinaire (c&apos;est par exemple un périphérique ou un tube).</translation>
    </message>
    <message>
        <source>%1 %2, the size of the receiver&apos;s flash.</source>
        <translation>%1&#xa0;: %2, la taille de la mémoire flash du récepteur.</translation>
    </message>
    <message>
        <source>%1 is larger than an SDX file can be (64 bytes of header and 1 MiB of data).</source>
        <translation>%1 est plus grand qu&apos;un fichier SDX ne peut l&apos;être (64 octets d&apos;en-tête et 1 Mio de données).</translation>
    </message>
    <message>
        <source>Not a valid BMP File</source>
        <translation>Fichier BMP non valide</translation>
    </message>
    <message>
        <source>Read Error!</source>
        <translation>Erreur de lecture&#xa0;!</translation>
    </message>
    <message>
        <source>This is a compressed file.</source>
        <translation>Ce fichier est compressé.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Corrupt palette</source>
        <translation>Palette endommagée</translation>
    </message>
    <message>
        <source>Memory alloc Failed</source>
        <translation>Échec de l&apos;allocation mémoire</translation>
    </message>
    <message>
        <source>Read Error</source>
        <translation>Erreur de lecture</translation>
    </message>
    <message>
        <source>Can&apos;t open file for reading :
%1</source>
        <translation>Impossible d&apos;ouvrir le fichier en lecture&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Can not load picture file &quot;%1&quot;</source>
        <translation>Impossible de charger le fichier image «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>can&apos;t open logo file</source>
        <translation>impossible d&apos;ouvrir le fichier du logo</translation>
    </message>
    <message>
        <source>can&apos;t open dll file &quot;m2venc.dll&quot; for file convertion</source>
        <translation>impossible d&apos;ouvrir le fichier DLL «&#xa0;m2venc.dll&#xa0;» pour la conversion du fichier</translation>
    </message>
    <message>
        <source>can&apos;t load routine from &quot;m2venc.dll&quot; for file convertion</source>
        <translation>impossible de charger la routine de «&#xa0;m2venc.dll&#xa0;» pour la conversion du fichier</translation>
    </message>
    <message>
        <source>can&apos;t create logo bin file &quot;%1&quot;</source>
        <translation>impossible de créer le fichier BIN du logo «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>JPEG :
Can&apos;t open %1
</source>
        <translation>JPEG&#xa0;:
Impossible d&apos;ouvrir %1
</translation>
    </message>
    <message>
        <source>JpegFile :
Out of memory</source>
        <translation>JpegFile&#xa0;:
Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Firmware...</source>
        <translation>Micrologiciel...</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Upgrade DRAV V1.021</source>
        <translation>Mise à jour DRAV V1.021</translation>
    </message>
    <message>
        <source>BoundRate</source>
        <translation>Débit (bauds)</translation>
    </message>
    <message>
        <source>USB Adapter</source>
        <translation>Adaptateur USB</translation>
    </message>
    <message>
        <source>Link Status</source>
        <translation>État de la liaison</translation>
    </message>
    <message>
        <source>File Status</source>
        <translation>État du fichier</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>A&amp;rrêter</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Checking file,please waiting...</source>
        <translation>Vérification du fichier, veuillez patienter...</translation>
    </message>
    <message>
        <source>Verifing file,please waiting...</source>
        <translation>Vérification du fichier, veuillez patienter...</translation>
    </message>
    <message>
        <source>Not surpported,please select another!</source>
        <translation>Non pris en charge, veuillez en sélectionner un autre&#xa0;!</translation>
    </message>
    <message>
        <source>&amp;About Upgrade...</source>
        <translation>À &amp;propos de la mise à jour...</translation>
    </message>
    <message>
        <source>About Upgrade</source>
        <translation>À propos de la mise à jour</translation>
    </message>
    <message>
        <source>Upgrade Version 5.00</source>
        <translation>Mise à jour version 5.00</translation>
    </message>
    <message>
        <source>Download Software</source>
        <translation>Envoyer le logiciel au récepteur</translation>
    </message>
    <message>
        <source>Download Data</source>
        <translation>Envoyer les données au récepteur</translation>
    </message>
    <message>
        <source>Upload Data</source>
        <translation>Recevoir les données du récepteur</translation>
    </message>
    <message>
        <source>Download Start Logo</source>
        <translation>Envoyer le logo de démarrage</translation>
    </message>
    <message>
        <source>Download Radio Logo</source>
        <translation>Envoyer le logo radio</translation>
    </message>
    <message>
        <source>The receiver sent its database without a name, so there is no file name to save it under.</source>
        <translation>Le récepteur a envoyé sa base de données sans nom&#xa0;; il n&apos;y a donc aucun nom de fichier sous lequel l&apos;enregistrer.</translation>
    </message>
    <message>
        <source>The receiver names its database &quot;%1&quot;, which leaves no file name to save it under (only folders, dots or slashes).</source>
        <translation>Le récepteur nomme sa base de données «&#xa0;%1&#xa0;», ce qui ne laisse aucun nom de fichier sous lequel l&apos;enregistrer (seulement des dossiers, des points ou des barres obliques).</translation>
    </message>
    <message>
        <source>%1 (the earlier %2 is kept as %3)</source>
        <translation>%1 (l&apos;ancien fichier %2 est conservé sous le nom %3)</translation>
    </message>
    <message>
        <source>Unconnect!</source>
        <translation>Non connecté&#xa0;!</translation>
    </message>
    <message>
        <source>You have opened a correct file!</source>
        <translation>Vous avez ouvert un fichier correct&#xa0;!</translation>
    </message>
    <message>
        <source>Wrong file!</source>
        <translation>Fichier incorrect&#xa0;!</translation>
    </message>
    <message>
        <source>cannot find comm in HKEY_LOCAL_MACHINE:Hardware\DeviceMap\SerialComm!</source>
        <translation>impossible de trouver de port COM dans HKEY_LOCAL_MACHINE:Hardware\DeviceMap\SerialComm&#xa0;!</translation>
    </message>
    <message>
        <source>Open the file failed!</source>
        <translation>Échec de l&apos;ouverture du fichier&#xa0;!</translation>
    </message>
    <message>
        <source>Can&apos;t write the file!</source>
        <translation>Impossible d&apos;écrire le fichier&#xa0;!</translation>
    </message>
    <message>
        <source>abort!</source>
        <translation>abandon&#xa0;!</translation>
    </message>
    <message>
        <source>This file is not a software file,please select another!</source>
        <translation>Ce fichier n&apos;est pas un fichier de logiciel, veuillez en sélectionner un autre&#xa0;!</translation>
    </message>
    <message>
        <source>This is wrong file,please select another!</source>
        <translation>Ce fichier est incorrect, veuillez en sélectionner un autre&#xa0;!</translation>
    </message>
    <message>
        <source>Please Select a file first!</source>
        <translation>Veuillez d&apos;abord sélectionner un fichier&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TreePrinter</name>
    <message>
        <source>PAGE %1</source>
        <translation>PAGE %1</translation>
    </message>
    <message>
        <source>    Satellite Tree</source>
        <translation>    Arborescence des satellites</translation>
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
        <translation>À propos de</translation>
    </message>
    <message>
        <source>Data: 14/06/2006</source>
        <translation>Date&#xa0;: 14/06/2006</translation>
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
        <translation>Paramètres audio</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID audio</translation>
    </message>
    <message>
        <source>Audio Language</source>
        <translation>Langue audio</translation>
    </message>
</context>
<context>
    <name>veltrin::BackupListDialog</name>
    <message>
        <source>Restore Backup</source>
        <translation>Restaurer la sauvegarde</translation>
    </message>
    <message>
        <source>The lists the receiver held before they were replaced. The one chosen opens as a new, unsaved list; send it to put it back on the receiver.</source>
        <translation>Les listes que contenait le récepteur avant d&apos;être remplacées. Celle choisie s&apos;ouvre comme une nouvelle liste non enregistrée&#xa0;; envoyez-la pour la remettre sur le récepteur.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satellites</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transpondeurs</translation>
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
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>veltrin::CChanvelView</name>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>Mark Scrambled</source>
        <translation>Marquer comme cryptée</translation>
    </message>
    <message>
        <source>Mark Free</source>
        <translation>Marquer comme en clair</translation>
    </message>
    <message>
        <source>Add to FAV</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Remove from FAV</source>
        <translation>Retirer des favoris</translation>
    </message>
</context>
<context>
    <name>veltrin::CLeftView</name>
    <message>
        <source>Add Antenna</source>
        <translation>Ajouter un satellite</translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation>Modifier un satellite</translation>
    </message>
    <message>
        <source>Move Antenna</source>
        <translation>Déplacer un satellite</translation>
    </message>
    <message>
        <source>Swap Antenna</source>
        <translation>Permuter un satellite</translation>
    </message>
    <message>
        <source>Delete Antenna</source>
        <translation>Supprimer un satellite</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Ajouter un transpondeur</translation>
    </message>
    <message>
        <source>Modify Transponders</source>
        <translation>Modifier les transpondeurs</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Modifier un transpondeur</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Supprimer un transpondeur</translation>
    </message>
    <message>
        <source>Rename FAV Group Name</source>
        <translation>Renommer le groupe de favoris</translation>
    </message>
</context>
<context>
    <name>veltrin::CMainFrame</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nouveau	Ctrl+N</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Crée un nouveau document
Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Ouvrir...	Ctrl+O</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Ouvre un document existant
Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Enregistrer	Ctrl+S</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Enregistre le document actif
Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Enregistre le document actif sous un nouveau nom
Enreg. sous</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>Write the TV or radio channels as a CSV table or a VDR channels.conf
Export</source>
        <translation>Écrit les chaînes TV ou radio dans un tableau CSV ou un channels.conf VDR
Exporter</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Imprimer...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Imprime le document actif
Imprimer</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Affiche des pages entières
Aperçu</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Confi&amp;guration de l&apos;impression...</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Change l&apos;imprimante et les options d&apos;impression
Imprimante</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Configuration de l&apos;impression</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Quitte l&apos;application&#xa0;; propose d&apos;enregistrer les documents
Quitter</translation>
    </message>
    <message>
        <source>Receive from Receiver...</source>
        <translation>Recevoir du récepteur...</translation>
    </message>
    <message>
        <source>Read the receiver&apos;s channel list over the serial cable
Receive</source>
        <translation>Lit la liste des chaînes du récepteur par le câble série
Recevoir</translation>
    </message>
    <message>
        <source>Send to Receiver...</source>
        <translation>Envoyer au récepteur...</translation>
    </message>
    <message>
        <source>Send this channel list to the receiver over the serial cable
Send</source>
        <translation>Envoie cette liste des chaînes au récepteur par le câble série
Envoyer</translation>
    </message>
    <message>
        <source>Restore Backup...</source>
        <translation>Restaurer la sauvegarde...</translation>
    </message>
    <message>
        <source>Open a list the receiver held before it was replaced
Restore</source>
        <translation>Ouvre une liste que contenait le récepteur avant d&apos;être remplacée
Restaurer</translation>
    </message>
    <message>
        <source>Compare With...</source>
        <translation>Comparer avec...</translation>
    </message>
    <message>
        <source>Show what differs between an SDX file and this list
Compare</source>
        <translation>Montre les différences entre un fichier SDX et cette liste
Comparer</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Ajouter une chaîne</translation>
    </message>
    <message>
        <source>Add a new Channel
Add CH</source>
        <translation>Ajoute une nouvelle chaîne
Ajout ch.</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Modifier une chaîne</translation>
    </message>
    <message>
        <source>Edit a channel
Edit CH</source>
        <translation>Modifie une chaîne
Modif. ch.</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Supprimer une chaîne</translation>
    </message>
    <message>
        <source>Detelte a channel
Del CH</source>
        <translation>Supprime une chaîne
Suppr. ch.</translation>
    </message>
    <message>
        <source>Swap Channel</source>
        <translation>Permuter des chaînes</translation>
    </message>
    <message>
        <source>Swap channel
Swap</source>
        <translation>Permute des chaînes
Permuter</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Déplacer une chaîne</translation>
    </message>
    <message>
        <source>Move channel
Move</source>
        <translation>Déplace une chaîne
Déplacer</translation>
    </message>
    <message>
        <source>A---&gt;Z</source>
        <translation>A---&gt;Z</translation>
    </message>
    <message>
        <source>Sort Channels from A to Z
AZ</source>
        <translation>Trie les chaînes de A à Z
AZ</translation>
    </message>
    <message>
        <source>Z---&gt;A</source>
        <translation>Z---&gt;A</translation>
    </message>
    <message>
        <source>Sort Channels from Z to AZ
ZA</source>
        <translation>Trie les chaînes de Z à A
ZA</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondeur</translation>
    </message>
    <message>
        <source>Sort Channels by Transponer
Transponder Sort</source>
        <translation>Trie les chaînes par transpondeur
Tri TP</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Sort Channels by Satellite
Satellite Sort</source>
        <translation>Trie les chaînes par satellite
Tri sat.</translation>
    </message>
    <message>
        <source>Show Channel info...</source>
        <translation>Afficher les informations des chaînes...</translation>
    </message>
    <message>
        <source>Select the information of channel to show</source>
        <translation>Sélectionne les informations des chaînes à afficher</translation>
    </message>
    <message>
        <source>Find Duplicates...</source>
        <translation>Rechercher les doublons...</translation>
    </message>
    <message>
        <source>Find channels that are the same service or share a name, and delete the copies
Duplicates</source>
        <translation>Recherche les chaînes qui sont le même service ou portent le même nom, et supprime les copies
Doublons</translation>
    </message>
    <message>
        <source>&amp;TV Channel</source>
        <translation>Chaînes &amp;TV</translation>
    </message>
    <message>
        <source>Show the TV channels
TV</source>
        <translation>Affiche les chaînes TV
TV</translation>
    </message>
    <message>
        <source>&amp;Radio Channel</source>
        <translation>Chaînes &amp;radio</translation>
    </message>
    <message>
        <source>Show the Radio channels
Radio</source>
        <translation>Affiche les chaînes radio
Radio</translation>
    </message>
    <message>
        <source>&amp;About Chanvel...</source>
        <translation>À &amp;propos de Chanvel...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Affiche les informations, le numéro de version et le copyright du programme
À propos</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Undo the last change
Undo</source>
        <translation>Annule la dernière modification
Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Redo the change undone last
Redo</source>
        <translation>Rétablit la dernière modification annulée
Rétablir</translation>
    </message>
    <message>
        <source>Put the channels in the order of another list, with its favourite groups and locks
Order</source>
        <translation>Met les chaînes dans l&apos;ordre d&apos;une autre liste, avec ses groupes de favoris et ses verrouillages
Ordonner</translation>
    </message>
    <message>
        <source>&amp;Find Channel	Ctrl+F</source>
        <translation>Rec&amp;hercher une chaîne	Ctrl+F</translation>
    </message>
    <message>
        <source>Find channels by name, service number or PID
Find</source>
        <translation>Recherche des chaînes par nom, numéro de service ou PID
Rechercher</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Volet suivant</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Volet précédent</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>Sort Channel</source>
        <translation>Trier les chaînes</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>%1 of %2 radio channels</source>
        <translation>%1 sur %2 chaînes radio</translation>
    </message>
    <message>
        <source>Channels the list shows, of all channels in the table</source>
        <translation>Chaînes affichées par la liste, sur toutes les chaînes de la table</translation>
    </message>
    <message>
        <source>%1 of %2 TV channels</source>
        <translation>%1 sur %2 chaînes TV</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir %1</translation>
    </message>
</context>
<context>
    <name>veltrin::ChannelFindBox</name>
    <message>
        <source>Find: part of a name, a service number or a PID (Ctrl+F)</source>
        <translation>Rechercher&#xa0;: partie d&apos;un nom, numéro de service ou PID (Ctrl+F)</translation>
    </message>
    <message>
        <source>Shows only the channels whose name holds this text, or whose service number or PID is this number. Escape clears it.</source>
        <translation>N&apos;affiche que les chaînes dont le nom contient ce texte, ou dont le numéro de service ou le PID est ce nombre. Échap l&apos;efface.</translation>
    </message>
</context>
<context>
    <name>veltrin::ChannelParamsDialog</name>
    <message>
        <source>Channel Parameters</source>
        <translation>Paramètres de la chaîne</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID audio</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Suppr.</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation>Crypté</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouillé</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stéréo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID vidéo</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Nom du satellite</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondeur</translation>
    </message>
</context>
<context>
    <name>veltrin::CharsetMenu</name>
    <message>
        <source>Character set of names</source>
        <translation>Jeu de caractères des noms</translation>
    </message>
    <message>
        <source>Read and write the names of satellites, channels and groups in %1</source>
        <translation>Lit et écrit les noms des satellites, des chaînes et des groupes en %1</translation>
    </message>
</context>
<context>
    <name>veltrin::ComparisonDialog</name>
    <message>
        <source>Send to Receiver</source>
        <translation>Envoyer au récepteur</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Comparer avec</translation>
    </message>
    <message>
        <source>Send this list to the receiver?</source>
        <translation>Envoyer cette liste au récepteur&#xa0;?</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
</context>
<context>
    <name>veltrin::FavGroupNameDialog</name>
    <message>
        <source>Rename FAV group name</source>
        <translation>Renommer le groupe de favoris</translation>
    </message>
    <message>
        <source>FAV Group Name</source>
        <translation>Nom du groupe FAV</translation>
    </message>
</context>
<context>
    <name>veltrin::FindDuplicatesDialog</name>
    <message>
        <source>1 group</source>
        <translation>1 groupe</translation>
    </message>
    <message>
        <source>%1 groups</source>
        <translation>%1 groupes</translation>
    </message>
    <message>
        <source>Find Duplicates - Radio Channels</source>
        <translation>Rechercher les doublons - Chaînes radio</translation>
    </message>
    <message>
        <source>Find Duplicates - TV Channels</source>
        <translation>Rechercher les doublons - Chaînes TV</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondeur</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID vidéo</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID audio</translation>
    </message>
    <message>
        <source>Favourite groups</source>
        <translation>Groupes de favoris</translation>
    </message>
    <message>
        <source>Same service (%1)</source>
        <translation>Même service (%1)</translation>
    </message>
    <message>
        <source>Same name, different service (%1)</source>
        <translation>Même nom, service différent (%1)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1 (%2 channels)</source>
        <translation>%1 (%2 chaînes)</translation>
    </message>
    <message>
        <source>1 channel ticked</source>
        <translation>1 chaîne cochée</translation>
    </message>
    <message>
        <source>%1 channels ticked</source>
        <translation>%1 chaînes cochées</translation>
    </message>
    <message>
        <source>Ticked channels are deleted. Each channel of a same-service group but the first starts ticked; channels that only share a name start unticked.</source>
        <translation>Les chaînes cochées sont supprimées. Dans un groupe de même service, chaque chaîne sauf la première est cochée&#xa0;; les chaînes qui ont seulement le nom en commun ne sont pas cochées.</translation>
    </message>
</context>
<context>
    <name>veltrin::LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Show the windows in the language of the system</source>
        <translation>Affiche les fenêtres dans la langue du système</translation>
    </message>
    <message>
        <source>Show the windows in %1</source>
        <translation>Affiche les fenêtres en %1</translation>
    </message>
</context>
<context>
    <name>veltrin::ModifiedTpWindow</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Suppr.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>veltrin::MoveRowDialog</name>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Vers</translation>
    </message>
</context>
<context>
    <name>veltrin::OtherSettingWindow</name>
    <message>
        <source>Other Setting</source>
        <translation>Autres paramètres</translation>
    </message>
    <message>
        <source>Menu Language</source>
        <translation>Langue des menus</translation>
    </message>
    <message>
        <source>Audio Language</source>
        <translation>Langue audio</translation>
    </message>
    <message>
        <source>RF Channel</source>
        <translation>Canal RF</translation>
    </message>
    <message>
        <source>RF System</source>
        <translation>Système RF</translation>
    </message>
    <message>
        <source>TV System</source>
        <translation>Système TV</translation>
    </message>
    <message>
        <source>TV Screen Format</source>
        <translation>Format d&apos;écran</translation>
    </message>
    <message>
        <source>Menu Color</source>
        <translation>Couleur du menu</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>Time Offset</source>
        <translation>Décalage horaire</translation>
    </message>
    <message>
        <source>Need Help</source>
        <translation>Afficher l&apos;aide</translation>
    </message>
</context>
<context>
    <name>veltrin::ParentalControlWindow</name>
    <message>
        <source>Parental Control</source>
        <translation>Contrôle parental</translation>
    </message>
    <message>
        <source>Password Lock</source>
        <translation>Verrouillage par mot de passe</translation>
    </message>
    <message>
        <source>Channel Lock</source>
        <translation>Verrouillage des chaînes</translation>
    </message>
    <message>
        <source>Installation Lock</source>
        <translation>Verrouillage de l&apos;installation</translation>
    </message>
    <message>
        <source>System Lock</source>
        <translation>Verrouillage du système</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
</context>
<context>
    <name>veltrin::PrintPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>Page &amp;suivante</translation>
    </message>
    <message>
        <source>Pre&amp;v Page</source>
        <translation>Page &amp;précédente</translation>
    </message>
    <message>
        <source>&amp;One Page</source>
        <translation>&amp;Une page</translation>
    </message>
    <message>
        <source>&amp;Two Pages</source>
        <translation>&amp;Deux pages</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>No page</source>
        <translation>Aucune page</translation>
    </message>
    <message>
        <source>Pages %1-%2 of %3</source>
        <translation>Pages %1-%2 sur %3</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>veltrin::ReceiverDialog</name>
    <message>
        <source>Send to Receiver</source>
        <translation>Envoyer au récepteur</translation>
    </message>
    <message>
        <source>Receive from Receiver</source>
        <translation>Recevoir du récepteur</translation>
    </message>
    <message>
        <source>Send this list to the receiver over the serial cable.</source>
        <translation>Envoie cette liste au récepteur par le câble série.</translation>
    </message>
    <message>
        <source>Read the receiver&apos;s channel list over the serial cable.
A copy of it is kept as a backup.</source>
        <translation>Lit la liste des chaînes du récepteur par le câble série.
Une copie en est conservée comme sauvegarde.</translation>
    </message>
    <message>
        <source>The serial port of the cable; a device path may be typed</source>
        <translation>Le port série du câble&#xa0;; un chemin de périphérique peut être saisi</translation>
    </message>
    <message>
        <source>USB Adapter</source>
        <translation>Adaptateur USB</translation>
    </message>
    <message>
        <source>First read the receiver&apos;s list, keep it as a backup and show what will change</source>
        <translation>Lire d&apos;abord la liste du récepteur, la conserver comme sauvegarde et montrer ce qui va changer</translation>
    </message>
    <message>
        <source>Afterwards read the list back and check it</source>
        <translation>Ensuite, relire la liste et la vérifier</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Recevoir</translation>
    </message>
</context>
<context>
    <name>veltrin::RecentFileMenu</name>
    <message>
        <source>Recent File</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Ouvrir ce document</translation>
    </message>
</context>
<context>
    <name>veltrin::SatelliteParamsDialog</name>
    <message>
        <source>Satellite Parameters</source>
        <translation>Paramètres du satellite</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Nom du satellite</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondeur</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>Type de LNB</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Moteur</translation>
    </message>
    <message>
        <source>Satellite Angle</source>
        <translation>Position orbitale</translation>
    </message>
    <message>
        <source>Satellite direction</source>
        <translation>Direction</translation>
    </message>
</context>
<context>
    <name>veltrin::ShowInfoDialog</name>
    <message>
        <source>LOCK</source>
        <translation>VERROU</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID vidéo</translation>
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
        <translation>Afficher les informations des chaînes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>veltrin::TransferProgressDialog</name>
    <message>
        <source>Opening the serial port ...</source>
        <translation>Ouverture du port série...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>veltrin::TransponderParamsDialog</name>
    <message>
        <source>Transponder Parameters</source>
        <translation>Paramètres du transpondeur</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Polarisation</source>
        <translation>Polarisation</translation>
    </message>
    <message>
        <source>Symbol rate</source>
        <translation>Débit symbole</translation>
    </message>
</context>
</TS>
