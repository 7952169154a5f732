<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ChannelListPrinter</name>
    <message>
        <source>PAGE %1</source>
        <translation>PÁGINA %1</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>Lista de canales</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>TV and radio</source>
        <translation>TV y radio</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>CSV for spreadsheets (.csv)</source>
        <translation>CSV para hojas de cálculo (.csv)</translation>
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
        <translation>TV y radio</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Keep at the end</source>
        <translation>Dejar al final</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Channels not in the list</source>
        <translation>Canales que no están en la lista</translation>
    </message>
    <message>
        <source>Copy favourite groups</source>
        <translation>Copiar grupos de favoritos</translation>
    </message>
    <message>
        <source>Copy locks</source>
        <translation>Copiar bloqueos</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PrintRunner</name>
    <message>
        <source>the file was cut short while it was written (is the disk full or a size limit set?)</source>
        <translation>el archivo quedó incompleto al escribirlo (¿está lleno el disco o hay un límite de tamaño?)</translation>
    </message>
    <message>
        <source>the pages could not be printed</source>
        <translation>no se pudieron imprimir las páginas</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>no se pudieron dibujar las páginas</translation>
    </message>
    <message>
        <source>The PDF file %1 was not written: %2.</source>
        <translation>No se escribió el archivo PDF %1: %2.</translation>
    </message>
    <message>
        <source>An earlier file of that name is unchanged. Free some space or choose another folder, then print again.</source>
        <translation>El archivo anterior con ese nombre no se ha modificado. Libere espacio o elija otra carpeta y vuelva a imprimir.</translation>
    </message>
    <message>
        <source>Printing failed: %1.</source>
        <translation>Error al imprimir: %1.</translation>
    </message>
    <message>
        <source>Check the printer, then print again.</source>
        <translation>Compruebe la impresora y vuelva a imprimir.</translation>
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
Lo que contenía antes el receptor se conserva en %1.</translation>
    </message>
    <message>
        <source>The receiver&apos;s list could not be read: %1</source>
        <translation>No se pudo leer la lista del receptor: %1</translation>
    </message>
    <message>
        <source>The received list will replace %1. Save your changes to %1 first?</source>
        <translation>La lista recibida sustituirá a %1. ¿Desea guardar antes los cambios en %1?</translation>
    </message>
    <message>
        <source>Receive from Receiver</source>
        <translation>Recibir del receptor</translation>
    </message>
    <message>
        <source>The receiver&apos;s list was received, but no backup of it could be kept: %1
Save the list to keep it.</source>
        <translation>Se recibió la lista del receptor, pero no se pudo guardar una copia de seguridad: %1
Guarde la lista para conservarla.</translation>
    </message>
    <message>
        <source>Untitled (received from the receiver)</source>
        <translation>Sin título (recibida del receptor)</translation>
    </message>
    <message>
        <source>The received list was not opened; it is kept in %1.</source>
        <translation>La lista recibida no se abrió; se conserva en %1.</translation>
    </message>
    <message>
        <source>The received list is not a correct SDX database.</source>
        <translation>La lista recibida no es una base de datos SDX correcta.</translation>
    </message>
    <message>
        <source>An empty list cannot be sent to the receiver: add satellites or channels first.</source>
        <translation>No se puede enviar una lista vacía al receptor: añada primero satélites o canales.</translation>
    </message>
    <message>
        <source>This list is larger than the receiver&apos;s 1 MiB buffer and cannot be sent: delete some channels first.</source>
        <translation>Esta lista supera el búfer de 1 MiB del receptor y no se puede enviar: elimine primero algunos canales.</translation>
    </message>
    <message>
        <source>Send to Receiver: reading the receiver&apos;s list</source>
        <translation>Enviar al receptor: leyendo la lista del receptor</translation>
    </message>
    <message>
        <source>Nothing was sent, because the receiver&apos;s list could not be kept as a backup: %1</source>
        <translation>No se envió nada porque no se pudo guardar la lista del receptor como copia de seguridad: %1</translation>
    </message>
    <message>
        <source>The receiver&apos;s list is not a correct SDX database, so it cannot be compared; it is kept in %1.
Send this list anyway?</source>
        <translation>La lista del receptor no es una base de datos SDX correcta, por lo que no se puede comparar; se conserva en %1.
¿Desea enviar esta lista de todos modos?</translation>
    </message>
    <message>
        <source>What will change on the receiver</source>
        <translation>Qué cambiará en el receptor</translation>
    </message>
    <message>
        <source>Send to Receiver</source>
        <translation>Enviar al receptor</translation>
    </message>
    <message>
        <source>Sending was stopped: the receiver may now hold an incomplete list.</source>
        <translation>Se detuvo el envío: es posible que el receptor tenga ahora una lista incompleta.</translation>
    </message>
    <message>
        <source>The list could not be sent to the receiver: %1</source>
        <translation>No se pudo enviar la lista al receptor: %1</translation>
    </message>
    <message>
        <source>The list was sent to the receiver.</source>
        <translation>La lista se envió al receptor.</translation>
    </message>
    <message>
        <source>Send to Receiver: reading the list back</source>
        <translation>Enviar al receptor: releyendo la lista</translation>
    </message>
    <message>
        <source>The list was sent, but it could not be read back to check it: %1</source>
        <translation>La lista se envió, pero no se pudo volver a leer para comprobarla: %1</translation>
    </message>
    <message>
        <source>The receiver does not hold the list that was sent: %1. Send it again.</source>
        <translation>El receptor no contiene la lista enviada: %1. Vuelva a enviarla.</translation>
    </message>
    <message>
        <source>No backup of a receiver&apos;s list has been kept yet. Receive from Receiver and Send to Receiver keep them in %1.</source>
        <translation>Todavía no se ha guardado ninguna copia de seguridad de la lista de un receptor. «Recibir del receptor» y «Enviar al receptor» las guardan en %1.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read: %2.</source>
        <translation>No se puede leer la copia de seguridad %1: %2.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read: it %2.</source>
        <translation>No se puede leer la copia de seguridad %1: %2.</translation>
    </message>
    <message>
        <source>Untitled (backup of the receiver&apos;s list of %1)</source>
        <translation>Sin título (copia de seguridad de la lista del receptor del %1)</translation>
    </message>
    <message>
        <source>Changes from %1 to this list</source>
        <translation>Cambios de %1 a esta lista</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>SDX Files</source>
        <translation>Archivos SDX</translation>
    </message>
    <message>
        <source>Bin Files</source>
        <translation>Archivos Bin</translation>
    </message>
    <message>
        <source>Channel Lists</source>
        <translation>Listas de canales</translation>
    </message>
    <message>
        <source>VDR channels.conf</source>
        <translation>VDR channels.conf</translation>
    </message>
    <message>
        <source>CSV Files</source>
        <translation>Archivos CSV</translation>
    </message>
    <message>
        <source>HTM Files</source>
        <translation>Archivos HTM</translation>
    </message>
    <message>
        <source>VDR Channel Lists</source>
        <translation>Listas de canales VDR</translation>
    </message>
    <message>
        <source>JPG Files</source>
        <translation>Archivos JPG</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>The %1 translation is missing from %2, so the windows stay in English. Reinstall the program to get it back.</source>
        <translation>Falta la traducción %1 en %2, por lo que las ventanas se muestran en inglés. Vuelva a instalar el programa para recuperarla.</translation>
    </message>
    <message>
        <source>%1 was changed by another program.
Reload it?</source>
        <translation>%1 ha sido modificado por otro programa.
¿Desea volver a cargarlo?</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Save will ask before replacing it.</source>
        <translation>%1 ha sido modificado por otro programa. Al guardar se le preguntará antes de sustituirlo.</translation>
    </message>
    <message>
        <source>Unsaved changes to %1 from %2 were recovered. Open them?</source>
        <translation>Se recuperaron cambios no guardados en %1 (%2). ¿Desea abrirlos?</translation>
    </message>
    <message>
        <source>Keep the recovered changes to %1 for later?
No deletes them.</source>
        <translation>¿Desea conservar para más tarde los cambios recuperados en %1?
«No» los elimina.</translation>
    </message>
    <message>
        <source>The recovered changes to %1 cannot be read (%2).
The copy is kept in %3; remove it there when it is no longer needed.</source>
        <translation>No se pueden leer los cambios recuperados en %1 (%2).
La copia se conserva en %3; elimínela de ahí cuando ya no la necesite.</translation>
    </message>
    <message>
        <source>its description is damaged</source>
        <translation>su descripción está dañada</translation>
    </message>
    <message>
        <source>it is not a correct SDX file</source>
        <translation>no es un archivo SDX correcto</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>is larger than %1</source>
        <translation>es mayor que %1</translation>
    </message>
    <message>
        <source>is larger than the largest SDX file (%1 bytes: the %2-byte header and at most %3 of compressed data)</source>
        <translation>es mayor que el archivo SDX más grande posible (%1 bytes: cabecera de %2 bytes y como máximo %3 de datos comprimidos)</translation>
    </message>
    <message>
        <source>Permission denied: %1</source>
        <translation>Permiso denegado: %1</translation>
    </message>
    <message>
        <source>Permission denied: %1 (owner %2, group %3, mode %4)</source>
        <translation>Permiso denegado: %1 (propietario %2, grupo %3, modo %4)</translation>
    </message>
    <message>
        <source>Permission denied: %1 may be used by the members of the group &quot;%2&quot;.
You are a member, but this session began before you were added: log out and log in again.</source>
        <translation>Permiso denegado: solo los miembros del grupo &quot;%2&quot; pueden usar %1.
Usted es miembro, pero esta sesión empezó antes de que se le añadiera: cierre la sesión y vuelva a iniciarla.</translation>
    </message>
    <message>
        <source>Permission denied: %1 may be used by the members of the group &quot;%2&quot;.
Add yourself to it with &quot;sudo usermod -aG %2 $USER&quot;, then log out and log in again.</source>
        <translation>Permiso denegado: solo los miembros del grupo &quot;%2&quot; pueden usar %1.
Añádase a él con &quot;sudo usermod -aG %2 $USER&quot; y después cierre la sesión y vuelva a iniciarla.</translation>
    </message>
    <message>
        <source>ModemManager opens USB serial adapters to look for modems. Stop it with &quot;sudo systemctl stop ModemManager&quot;, or remove it if you have no modem.</source>
        <translation>ModemManager abre los adaptadores serie USB para buscar módems. Deténgalo con &quot;sudo systemctl stop ModemManager&quot; o desinstálelo si no tiene módem.</translation>
    </message>
    <message>
        <source>brltty takes USB serial adapters for Braille displays. Remove it with &quot;sudo apt remove brltty&quot; if you do not use a Braille display.</source>
        <translation>brltty toma los adaptadores serie USB por pantallas Braille. Desinstálelo con &quot;sudo apt remove brltty&quot; si no usa una pantalla Braille.</translation>
    </message>
    <message>
        <source>The device is in use by a process of another user, which this program may not look at.</source>
        <translation>El dispositivo lo está usando un proceso de otro usuario, que este programa no puede examinar.</translation>
    </message>
    <message>
        <source>The device is in use by another program.</source>
        <translation>El dispositivo lo está usando otro programa.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>The device is in use by process %1.</source>
        <translation>El dispositivo lo está usando el proceso %1.</translation>
    </message>
    <message>
        <source>The device is in use by processes %1.</source>
        <translation>El dispositivo lo están usando los procesos %1.</translation>
    </message>
    <message>
        <source>No such device: %1</source>
        <translation>No existe el dispositivo: %1</translation>
    </message>
    <message>
        <source>Not a serial device: %1 (%2)</source>
        <translation>No es un dispositivo serie: %1 (%2)</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: %2.</source>
        <translation>No se puede crear la carpeta %1: %2.</translation>
    </message>
    <message>
        <source>No file can be written in %1: %2.</source>
        <translation>No se puede escribir ningún archivo en %1: %2.</translation>
    </message>
    <message>
        <source>The copy could not be written in %1: %2.</source>
        <translation>No se pudo escribir la copia en %1: %2.</translation>
    </message>
    <message>
        <source>The copy could not be named %1: %2.</source>
        <translation>No se pudo dar a la copia el nombre %1: %2.</translation>
    </message>
    <message>
        <source>Too many copies of the same second in %1.</source>
        <translation>Demasiadas copias del mismo segundo en %1.</translation>
    </message>
    <message>
        <source>data block %1</source>
        <translation>bloque de datos %1</translation>
    </message>
    <message>
        <source>header %1</source>
        <translation>cabecera %1</translation>
    </message>
    <message>
        <source>Add to FAV%1</source>
        <translation>Añadir a FAV%1</translation>
    </message>
    <message>
        <source>Remove from FAV%1</source>
        <translation>Quitar de FAV%1</translation>
    </message>
    <message>
        <source>Favor are full,can not store more favor</source>
        <translation>La lista de favoritos está llena; no se pueden guardar más</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID de vídeo</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID de audio</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Sin bloqueo</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No duplicate channels among the TV channels.</source>
        <translation>No hay canales duplicados entre los canales de TV.</translation>
    </message>
    <message>
        <source>No duplicate channels among the radio channels.</source>
        <translation>No hay canales duplicados entre los canales de radio.</translation>
    </message>
    <message>
        <source>Channels are full,can&apos;t append</source>
        <translation>La lista de canales está llena; no se pueden añadir más</translation>
    </message>
    <message>
        <source>Infomation</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Añadir canal</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Editar canal</translation>
    </message>
    <message>
        <source>Are you sure to delete channel ?</source>
        <translation>¿Está seguro de que desea eliminar el canal?</translation>
    </message>
    <message>
        <source>Delete Channels</source>
        <translation>Eliminar canales</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Fuera de rango</translation>
    </message>
    <message>
        <source>Swap Channel</source>
        <translation>Intercambiar canal</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Mover canal</translation>
    </message>
    <message>
        <source>Sort Channels</source>
        <translation>Ordenar canales</translation>
    </message>
    <message>
        <source>Sort Channels by Transponder</source>
        <translation>Ordenar canales por transpondedor</translation>
    </message>
    <message>
        <source>Sort Channels by Satellite</source>
        <translation>Ordenar canales por satélite</translation>
    </message>
    <message>
        <source>Lock Channels</source>
        <translation>Bloquear canales</translation>
    </message>
    <message>
        <source>Unlock Channels</source>
        <translation>Desbloquear canales</translation>
    </message>
    <message>
        <source>Mark Channels Scrambled</source>
        <translation>Marcar canales como codificados</translation>
    </message>
    <message>
        <source>Mark Channels Free</source>
        <translation>Marcar canales como libres</translation>
    </message>
    <message>
        <source>Move Channels</source>
        <translation>Mover canales</translation>
    </message>
    <message>
        <source>Delete Duplicates</source>
        <translation>Eliminar duplicados</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Audio Languages are full</source>
        <translation>La lista de idiomas de audio está llena</translation>
    </message>
    <message>
        <source>Please select item first</source>
        <translation>Seleccione primero un elemento</translation>
    </message>
    <message>
        <source>Do not find the transponder</source>
        <translation>No se encuentra el transpondedor</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>tpId %1 (none)</source>
        <translation>tpId %1 (ninguno)</translation>
    </message>
    <message>
        <source>Choose an SDX database, a VDR channels.conf or a CSV file as Export writes them.</source>
        <translation>Elija una base de datos SDX, un VDR channels.conf o un archivo CSV tal como los escribe Exportar.</translation>
    </message>
    <message>
        <source>Matched by service: %1</source>
        <translation>Coincidencias por servicio: %1</translation>
    </message>
    <message>
        <source>Matched by name: %1</source>
        <translation>Coincidencias por nombre: %1</translation>
    </message>
    <message>
        <source>Ambiguous names (left out): %1</source>
        <translation>Nombres ambiguos (omitidos): %1</translation>
    </message>
    <message>
        <source>Reference entries not found: %1</source>
        <translation>Entradas de referencia no encontradas: %1</translation>
    </message>
    <message>
        <source>Channels not in the reference: %1 (to be deleted)</source>
        <translation>Canales que no están en la referencia: %1 (se eliminarán)</translation>
    </message>
    <message>
        <source>Channels not in the reference: %1 (kept at the end)</source>
        <translation>Canales que no están en la referencia: %1 (se dejan al final)</translation>
    </message>
    <message>
        <source>Favourite groups this list does not have (not created): %1</source>
        <translation>Grupos de favoritos que esta lista no tiene (no se crean): %1</translation>
    </message>
    <message>
        <source>Order Like Another List...</source>
        <translation>Ordenar como otra lista...</translation>
    </message>
    <message>
        <source>Order Like Another List</source>
        <translation>Ordenar como otra lista</translation>
    </message>
    <message>
        <source>Channel Lists (*.sdx *.conf *.csv)|*.sdx;*.conf;*.csv|SDX Files (*.sdx)|*.sdx|VDR channels.conf (*.conf)|*.conf|CSV Files (*.csv)|*.csv|All Files (*.*)|*.*||</source>
        <translation>Listas de canales (*.sdx *.conf *.csv)|*.sdx;*.conf;*.csv|Archivos SDX (*.sdx)|*.sdx|VDR channels.conf (*.conf)|*.conf|Archivos CSV (*.csv)|*.csv|Todos los archivos (*.*)|*.*||</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea sustituirlo?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened.
Replace it with this list?</source>
        <translation>%1 ha sido modificado por otro programa desde que se abrió.
¿Desea sustituirlo por esta lista?</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Archivo nuevo</translation>
    </message>
    <message>
        <source>Can not save file!</source>
        <translation>¡No se puede guardar el archivo!</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Seleccionar archivo</translation>
    </message>
    <message>
        <source>This file is not a correct file,please select another!</source>
        <translation>El archivo no es correcto. ¡Seleccione otro!</translation>
    </message>
    <message>
        <source>Can&apos;t not save the file
</source>
        <translation>No se puede guardar el archivo
</translation>
    </message>
    <message>
        <source>The change cannot be undone: its saved state is damaged.</source>
        <translation>No se puede deshacer el cambio: su estado guardado está dañado.</translation>
    </message>
    <message>
        <source>The change cannot be done again: its saved state is damaged.</source>
        <translation>No se puede rehacer el cambio: su estado guardado está dañado.</translation>
    </message>
    <message>
        <source>Do you want to save changed data ?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>SDX Files (*.sdx)|*.sdx|All Files (*.*)|*.*||</source>
        <translation>Archivos SDX (*.sdx)|*.sdx|Todos los archivos (*.*)|*.*||</translation>
    </message>
    <message>
        <source>SDX Files (*.sdx)|*.sdx|Bin Files (*.bin)|*.bin|All Files (*.*)|*.*||</source>
        <translation>Archivos SDX (*.sdx)|*.sdx|Archivos Bin (*.bin)|*.bin|Todos los archivos (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>%1 (transponder %2, service %3)</source>
        <translation>%1 (transpondedor %2, servicio %3)</translation>
    </message>
    <message>
        <source>Transponder %1</source>
        <translation>Transpondedor %1</translation>
    </message>
    <message>
        <source>Transponder %1: %2 MHz, %3 kS/s</source>
        <translation>Transpondedor %1: %2 MHz, %3 kS/s</translation>
    </message>
    <message>
        <source>TV channels: %1</source>
        <translation>Canales de TV: %1</translation>
    </message>
    <message>
        <source>TV channels added (%1)</source>
        <translation>Canales de TV añadidos (%1)</translation>
    </message>
    <message>
        <source>TV channels removed (%1)</source>
        <translation>Canales de TV eliminados (%1)</translation>
    </message>
    <message>
        <source>TV channels changed (%1)</source>
        <translation>Canales de TV modificados (%1)</translation>
    </message>
    <message>
        <source>TV channels moved (%1)</source>
        <translation>Canales de TV movidos (%1)</translation>
    </message>
    <message>
        <source>Radio channels: %1</source>
        <translation>Canales de radio: %1</translation>
    </message>
    <message>
        <source>Radio channels added (%1)</source>
        <translation>Canales de radio añadidos (%1)</translation>
    </message>
    <message>
        <source>Radio channels removed (%1)</source>
        <translation>Canales de radio eliminados (%1)</translation>
    </message>
    <message>
        <source>Radio channels changed (%1)</source>
        <translation>Canales de radio modificados (%1)</translation>
    </message>
    <message>
        <source>Radio channels moved (%1)</source>
        <translation>Canales de radio movidos (%1)</translation>
    </message>
    <message>
        <source>Transponders: %1</source>
        <translation>Transpondedores: %1</translation>
    </message>
    <message>
        <source>Transponders added (%1)</source>
        <translation>Transpondedores añadidos (%1)</translation>
    </message>
    <message>
        <source>Transponders removed (%1)</source>
        <translation>Transpondedores eliminados (%1)</translation>
    </message>
    <message>
        <source>Transponders changed (%1)</source>
        <translation>Transpondedores modificados (%1)</translation>
    </message>
    <message>
        <source>Satellites: %1</source>
        <translation>Satélites: %1</translation>
    </message>
    <message>
        <source>Satellites added (%1)</source>
        <translation>Satélites añadidos (%1)</translation>
    </message>
    <message>
        <source>Satellites removed (%1)</source>
        <translation>Satélites eliminados (%1)</translation>
    </message>
    <message>
        <source>Satellites changed (%1)</source>
        <translation>Satélites modificados (%1)</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>%1 añadidos</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>%1 eliminados</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <translation>%1 modificados</translation>
    </message>
    <message>
        <source>%1 moved</source>
        <translation>%1 movidos</translation>
    </message>
    <message>
        <source>Receiver settings: changed</source>
        <translation>Configuración del receptor: modificada</translation>
    </message>
    <message>
        <source>Receiver settings changed</source>
        <translation>Configuración del receptor modificada</translation>
    </message>
    <message>
        <source>The menu, language, lock, PIN, favourite group name or other settings differ</source>
        <translation>El menú, el idioma, el bloqueo, el PIN, el nombre de un grupo de favoritos u otros ajustes son distintos</translation>
    </message>
    <message>
        <source>No differences: both hold the same list.</source>
        <translation>Sin diferencias: ambas contienen la misma lista.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Introduzca un número entero.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Introduzca un número entero entre %1 y %2.</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>Introduzca un número.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Introduzca un número entre %1 y %2.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>No introduzca más de %1 caracteres.</translation>
    </message>
    <message>
        <source>Can&apos;t not open the file!</source>
        <translation>¡No se puede abrir el archivo!</translation>
    </message>
    <message>
        <source>The channel list could not be written to %1.</source>
        <translation>No se pudo escribir la lista de canales en %1.</translation>
    </message>
    <message>
        <source>Check that the folder exists and that you may write to it, or choose another file.</source>
        <translation>Compruebe que la carpeta existe y que tiene permiso de escritura en ella, o elija otro archivo.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Load Satellite from html file of satellite listing site...</source>
        <translation>Cargar satélite desde el archivo HTML de un sitio de listados de satélites...</translation>
    </message>
    <message>
        <source>Select saved html file from satellite listing site </source>
        <translation>Seleccione el archivo HTML guardado del sitio de listados de satélites </translation>
    </message>
    <message>
        <source>Can&apos;t open file !</source>
        <translation>¡No se puede abrir el archivo!</translation>
    </message>
    <message>
        <source>It %1: choose a file.</source>
        <translation>No es un archivo normal (%1): elija un archivo.</translation>
    </message>
    <message>
        <source>It %1, far more than any scan table or channel list.</source>
        <translation>Es demasiado grande (%1), mucho más que cualquier tabla de búsqueda o lista de canales.</translation>
    </message>
    <message>
        <source>Check that it exists and that you may read it (%1).</source>
        <translation>Compruebe que existe y que tiene permiso de lectura (%1).</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>No se pudo leer el archivo %1.</translation>
    </message>
    <message>
        <source>%1 is not a DVB-S scan table.</source>
        <translation>%1 no es una tabla de búsqueda DVB-S.</translation>
    </message>
    <message>
        <source>Choose a table from %1 (Debian package dtv-scan-tables) or a file in the same format.</source>
        <translation>Elija una tabla de %1 (paquete de Debian dtv-scan-tables) o un archivo con el mismo formato.</translation>
    </message>
    <message>
        <source>There is no satellite to receive the channels.</source>
        <translation>No hay ningún satélite para recibir los canales.</translation>
    </message>
    <message>
        <source>Add one with &quot;Add Antenna&quot; or import a scan table first.</source>
        <translation>Añada uno con «Añadir satélite» o importe antes una tabla de búsqueda.</translation>
    </message>
    <message>
        <source>%1 is neither a dvbv5-scan channel file nor a VDR channels.conf.</source>
        <translation>%1 no es ni un archivo de canales de dvbv5-scan ni un VDR channels.conf.</translation>
    </message>
    <message>
        <source>Choose a channel file that dvbv5-scan wrote or a channels.conf of VDR.</source>
        <translation>Elija un archivo de canales escrito por dvbv5-scan o un channels.conf de VDR.</translation>
    </message>
    <message>
        <source>Import Scan Table...</source>
        <translation>Importar tabla de búsqueda...</translation>
    </message>
    <message>
        <source>Import Channels...</source>
        <translation>Importar canales...</translation>
    </message>
    <message>
        <source>Import Scan Table</source>
        <translation>Importar tabla de búsqueda</translation>
    </message>
    <message>
        <source>Import Channels</source>
        <translation>Importar canales</translation>
    </message>
    <message>
        <source>New satellite</source>
        <translation>Satélite nuevo</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>no se puede abrir: %1</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <translation>no se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>is neither an SDX database, a CSV channel list nor a VDR channels.conf</source>
        <translation>no es ni una base de datos SDX, ni una lista de canales CSV, ni un VDR channels.conf</translation>
    </message>
    <message>
        <source>Transponders added: %1</source>
        <translation>Transpondedores añadidos: %1</translation>
    </message>
    <message>
        <source>Transponders already present: %1</source>
        <translation>Transpondedores ya existentes: %1</translation>
    </message>
    <message>
        <source>Transponders skipped as DVB-S2: %1</source>
        <translation>Transpondedores omitidos por ser DVB-S2: %1</translation>
    </message>
    <message>
        <source>Transponders skipped for a FEC the receiver has no code for (3/5, 4/5, 8/9, 9/10): %1</source>
        <translation>Transpondedores omitidos por tener un FEC para el que el receptor no tiene código (3/5, 4/5, 8/9, 9/10): %1</translation>
    </message>
    <message>
        <source>Transponders skipped for lack of room (the receiver holds 4000): %1</source>
        <translation>Transpondedores omitidos por falta de espacio (el receptor admite 4000): %1</translation>
    </message>
    <message>
        <source>Transponders skipped for a frequency or symbol rate outside the receiver&apos;s range (1-20000 MHz, 2000-45000 kS/s): %1</source>
        <translation>Transpondedores omitidos por tener una frecuencia o tasa de símbolos fuera del rango del receptor (1-20000 MHz, 2000-45000 kS/s): %1</translation>
    </message>
    <message>
        <source>%1 transponder(s) with circular polarisation were stored as L -&gt; HOR and R -&gt; VER.</source>
        <translation>%1 transpondedor(es) con polarización circular se guardaron como L -&gt; HOR y R -&gt; VER.</translation>
    </message>
    <message>
        <source>Entries of the file that could not be read: %1</source>
        <translation>Entradas del archivo que no se pudieron leer: %1</translation>
    </message>
    <message>
        <source>Channels added: %1 TV, %2 radio</source>
        <translation>Canales añadidos: %1 de TV, %2 de radio</translation>
    </message>
    <message>
        <source>Channels already present: %1</source>
        <translation>Canales ya existentes: %1</translation>
    </message>
    <message>
        <source>Channels skipped as not DVB-S (DVB-S2, cable, terrestrial): %1</source>
        <translation>Canales omitidos por no ser DVB-S (DVB-S2, cable, terrestre): %1</translation>
    </message>
    <message>
        <source>Channels skipped for a FEC the receiver has no code for: %1</source>
        <translation>Canales omitidos por tener un FEC para el que el receptor no tiene código: %1</translation>
    </message>
    <message>
        <source>Channels skipped for a transponder outside the receiver&apos;s range: %1</source>
        <translation>Canales omitidos por estar en un transpondedor fuera del rango del receptor: %1</translation>
    </message>
    <message>
        <source>Channels skipped for another satellite that the database does not have: %1</source>
        <translation>Canales omitidos por ser de otro satélite que la base de datos no tiene: %1</translation>
    </message>
    <message>
        <source>Channels skipped for lack of room (the receiver holds 6100): %1</source>
        <translation>Canales omitidos por falta de espacio (el receptor admite 6100): %1</translation>
    </message>
    <message>
        <source>Lines or sections of the file that could not be read: %1</source>
        <translation>Líneas o secciones del archivo que no se pudieron leer: %1</translation>
    </message>
    <message>
        <source>Sending main software ...</source>
        <translation>Enviando el software principal ...</translation>
    </message>
    <message>
        <source>Erasing flash and writing data,please wait ...</source>
        <translation>Borrando la flash y escribiendo los datos, espere ...</translation>
    </message>
    <message>
        <source>Upgrade successfully!</source>
        <translation>¡Actualización correcta!</translation>
    </message>
    <message>
        <source>Downloading the Data ...</source>
        <translation>Enviando los datos ...</translation>
    </message>
    <message>
        <source>End !!!</source>
        <translation>¡Terminado!</translation>
    </message>
    <message>
        <source>Uploading the database header ...</source>
        <translation>Recibiendo la cabecera de la base de datos ...</translation>
    </message>
    <message>
        <source>Uploading Data ... </source>
        <translation>Recibiendo datos ... </translation>
    </message>
    <message>
        <source>Uploading End ... </source>
        <translation>Fin de la recepción ... </translation>
    </message>
    <message>
        <source>End !!! </source>
        <translation>¡Terminado! </translation>
    </message>
    <message>
        <source>The serial device has gone away, transfer ended!</source>
        <translation>El dispositivo serie ha desaparecido; ¡transferencia terminada!</translation>
    </message>
    <message>
        <source>The receiver stopped answering, transfer ended!</source>
        <translation>El receptor ha dejado de responder; ¡transferencia terminada!</translation>
    </message>
    <message>
        <source>The receiver&apos;s database is larger than 1 MiB, transfer ended!</source>
        <translation>La base de datos del receptor supera 1 MiB; ¡transferencia terminada!</translation>
    </message>
    <message>
        <source>Do you really want to stop?</source>
        <translation>¿Desea realmente detener la operación?</translation>
    </message>
    <message>
        <source>The COM is occupied by other application or other reasons</source>
        <translation>El puerto COM está ocupado por otra aplicación o por otros motivos</translation>
    </message>
    <message>
        <source>GetCommState Error!</source>
        <translation>¡Error de GetCommState!</translation>
    </message>
    <message>
        <source>SetCommState Error!</source>
        <translation>¡Error de SetCommState!</translation>
    </message>
    <message>
        <source>Failed to create event for thread!</source>
        <translation>¡No se pudo crear el evento para el hilo!</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Comparar con</translation>
    </message>
    <message>
        <source>The receiver holds exactly the list that was sent.</source>
        <translation>El receptor contiene exactamente la lista enviada.</translation>
    </message>
    <message>
        <source>Are you sure to delete (%1) satellite?</source>
        <translation>¿Está seguro de que desea eliminar el satélite (%1)?</translation>
    </message>
    <message>
        <source>Are you sure to delete this transponder ?
%1</source>
        <translation>¿Está seguro de que desea eliminar este transpondedor?
%1</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universal</translation>
    </message>
    <message>
        <source>Satellites are full,can&apos;t append the satellite</source>
        <translation>La lista de satélites está llena; no se puede añadir el satélite</translation>
    </message>
    <message>
        <source>Transponder are full</source>
        <translation>La lista de transpondedores está llena</translation>
    </message>
    <message>
        <source>Tp is already exist</source>
        <translation>El TP ya existe</translation>
    </message>
    <message>
        <source>Out ot range</source>
        <translation>Fuera de rango</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Añadir transpondedor</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Editar transpondedor</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>%1--Transponder List</source>
        <translation>%1--Lista de transpondedores</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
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
        <translation>Este</translation>
    </message>
    <message>
        <source>Weast</source>
        <translation>Oeste</translation>
    </message>
    <message>
        <source>All Services</source>
        <translation>Todos los servicios</translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>Lista de canales</translation>
    </message>
    <message>
        <source>FAV List</source>
        <translation>Lista FAV</translation>
    </message>
    <message>
        <source>Parental Control</source>
        <translation>Control paterno</translation>
    </message>
    <message>
        <source>Other Setting</source>
        <translation>Otros ajustes</translation>
    </message>
    <message>
        <source>The confirm password is wrong !</source>
        <translation>¡La contraseña de confirmación no es correcta!</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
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
        <translation>Alemán</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>Farsi</source>
        <translation>Persa</translation>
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
        <translation>Color 1</translation>
    </message>
    <message>
        <source>Color2</source>
        <translation>Color 2</translation>
    </message>
    <message>
        <source>Color3</source>
        <translation>Color 3</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Add Antenna</source>
        <translation>Añadir satélite</translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation>Editar satélite</translation>
    </message>
    <message>
        <source>Move Antenna</source>
        <translation>Mover satélite</translation>
    </message>
    <message>
        <source>Swap Antenna</source>
        <translation>Intercambiar satélite</translation>
    </message>
    <message>
        <source>Delete Antenna</source>
        <translation>Eliminar satélite</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Eliminar transpondedor</translation>
    </message>
    <message>
        <source>Modify Transponders</source>
        <translation>Modificar transpondedores</translation>
    </message>
    <message>
        <source>Import Listing Page</source>
        <translation>Importar página de listado</translation>
    </message>
    <message>
        <source>Satellite that receives the transponders:</source>
        <translation>Satélite que recibe los transpondedores:</translation>
    </message>
    <message>
        <source>Satellite that receives the channels:</source>
        <translation>Satélite que recibe los canales:</translation>
    </message>
    <message>
        <source>Rename FAV Group</source>
        <translation>Renombrar grupo de favoritos</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>No se puede leer %1: %2.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a device or a pipe, for example).</source>
        <translation>%1 no es un archivo normal (por ejemplo, un dispositivo o una tubería).</translation>
    </message>
    <message>
        <source>%1 %2, the size of the receiver&apos;s flash.</source>
        <translation>%1: %2, el tamaño de la flash del receptor.</translation>
    </message>
    <message>
        <source>%1 is larger than an SDX file can be (64 bytes of header and 1 MiB of data).</source>
        <translation>%1 es mayor de lo que puede ser un archivo SDX (64 bytes de cabecera y 1 MiB de datos).</translation>
    </message>
    <message>
        <source>Not a valid BMP File</source>
        <translation>El archivo BMP no es válido</translation>
    </message>
    <message>
        <source>Read Error!</source>
        <translation>¡Error de lectura!</translation>
    </message>
    <message>
        <source>This is a compressed file.</source>
        <translation>Es un archivo comprimido.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>Corrupt palette</source>
        <translation>Paleta dañada</translation>
    </message>
    <message>
        <source>Memory alloc Failed</source>
        <translation>Error al asignar memoria</translation>
    </message>
    <message>
        <source>Read Error</source>
        <translation>Error de lectura</translation>
    </message>
    <message>
        <source>Can&apos;t open file for reading :
%1</source>
        <translation>No se puede abrir el archivo para leerlo:
%1</translation>
    </message>
    <message>
        <source>Can not load picture file &quot;%1&quot;</source>
        <translation>No se puede cargar el archivo de imagen &quot;%1&quot;</translation>
    </message>
    <message>
        <source>can&apos;t open logo file</source>
        <translation>no se puede abrir el archivo de logo</translation>
    </message>
    <message>
        <source>can&apos;t open dll file &quot;m2venc.dll&quot; for file convertion</source>
        <translation>no se puede abrir el archivo dll &quot;m2venc.dll&quot; para convertir el archivo</translation>
    </message>
    <message>
        <source>can&apos;t load routine from &quot;m2venc.dll&quot; for file convertion</source>
        <translation>no se puede cargar la rutina de &quot;m2venc.dll&quot; para convertir el archivo</translation>
    </message>
    <message>
        <source>can&apos;t create logo bin file &quot;%1&quot;</source>
        <translation>no se puede crear el archivo bin de logo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>JPEG :
Can&apos;t open %1
</source>
        <translation>JPEG:
No se puede abrir %1
</translation>
    </message>
    <message>
        <source>JpegFile :
Out of memory</source>
        <translation>JpegFile:
Memoria insuficiente</translation>
    </message>
    <message>
        <source>Firmware...</source>
        <translation>Firmware...</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Upgrade DRAV V1.021</source>
        <translation>Actualización DRAV V1.021</translation>
    </message>
    <message>
        <source>BoundRate</source>
        <translation>Velocidad (baudios)</translation>
    </message>
    <message>
        <source>USB Adapter</source>
        <translation>Adaptador USB</translation>
    </message>
    <message>
        <source>Link Status</source>
        <translation>Estado de la conexión</translation>
    </message>
    <message>
        <source>File Status</source>
        <translation>Estado del archivo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Checking file,please waiting...</source>
        <translation>Comprobando el archivo, espere...</translation>
    </message>
    <message>
        <source>Verifing file,please waiting...</source>
        <translation>Verificando el archivo, espere...</translation>
    </message>
    <message>
        <source>Not surpported,please select another!</source>
        <translation>No compatible. ¡Seleccione otro!</translation>
    </message>
    <message>
        <source>&amp;About Upgrade...</source>
        <translation>A&amp;cerca de Actualización...</translation>
    </message>
    <message>
        <source>About Upgrade</source>
        <translation>Acerca de Actualización</translation>
    </message>
    <message>
        <source>Upgrade Version 5.00</source>
        <translation>Actualización versión 5.00</translation>
    </message>
    <message>
        <source>Download Software</source>
        <translation>Enviar software al receptor</translation>
    </message>
    <message>
        <source>Download Data</source>
        <translation>Enviar datos al receptor</translation>
    </message>
    <message>
        <source>Upload Data</source>
        <translation>Recibir datos del receptor</translation>
    </message>
    <message>
        <source>Download Start Logo</source>
        <translation>Enviar logo de inicio</translation>
    </message>
    <message>
        <source>Download Radio Logo</source>
        <translation>Enviar logo de radio</translation>
    </message>
    <message>
        <source>The receiver sent its database without a name, so there is no file name to save it under.</source>
        <translation>El receptor envió su base de datos sin nombre, por lo que no hay ningún nombre de archivo con el que guardarla.</translation>
    </message>
    <message>
        <source>The receiver names its database &quot;%1&quot;, which leaves no file name to save it under (only folders, dots or slashes).</source>
        <translation>El receptor llama a su base de datos &quot;%1&quot;, lo que no deja ningún nombre de archivo con el que guardarla (solo carpetas, puntos o barras).</translation>
    </message>
    <message>
        <source>%1 (the earlier %2 is kept as %3)</source>
        <translation>%1 (el %2 anterior se conserva como %3)</translation>
    </message>
    <message>
        <source>Unconnect!</source>
        <translation>¡Sin conexión!</translation>
    </message>
    <message>
        <source>You have opened a correct file!</source>
        <translation>¡Ha abierto un archivo correcto!</translation>
    </message>
    <message>
        <source>Wrong file!</source>
        <translation>¡Archivo incorrecto!</translation>
    </message>
    <message>
        <source>cannot find comm in HKEY_LOCAL_MACHINE:Hardware\DeviceMap\SerialComm!</source>
        <translation>¡No se encuentra ningún puerto COM en HKEY_LOCAL_MACHINE:Hardware\DeviceMap\SerialComm!</translation>
    </message>
    <message>
        <source>Open the file failed!</source>
        <translation>¡No se pudo abrir el archivo!</translation>
    </message>
    <message>
        <source>Can&apos;t write the file!</source>
        <translation>¡No se puede escribir el archivo!</translation>
    </message>
    <message>
        <source>abort!</source>
        <translation>¡cancelado!</translation>
    </message>
    <message>
        <source>This file is not a software file,please select another!</source>
        <translation>El archivo no es un archivo de software. ¡Seleccione otro!</translation>
    </message>
    <message>
        <source>This is wrong file,please select another!</source>
        <translation>El archivo no es correcto. ¡Seleccione otro!</translation>
    </message>
    <message>
        <source>Please Select a file first!</source>
        <translation>¡Seleccione primero un archivo!</translation>
    </message>
</context>
<context>
    <name>TreePrinter</name>
    <message>
        <source>PAGE %1</source>
        <translation>PÁGINA %1</translation>
    </message>
    <message>
        <source>    Satellite Tree</source>
        <translation>    Árbol de satélites</translation>
    </message>
</context>
<context>
    <name>upgrade::AboutBox</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>veltrin::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Data: 14/06/2006</source>
        <translation>Fecha: 14/06/2006</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>veltrin::AudioParamsDialog</name>
    <message>
        <source>Audio Parameters</source>
        <translation>Parámetros de audio</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID de audio</translation>
    </message>
    <message>
        <source>Audio Language</source>
        <translation>Idioma de audio</translation>
    </message>
</context>
<context>
    <name>veltrin::BackupListDialog</name>
    <message>
        <source>Restore Backup</source>
        <translation>Restaurar copia de seguridad</translation>
    </message>
    <message>
        <source>The lists the receiver held before they were replaced. The one chosen opens as a new, unsaved list; send it to put it back on the receiver.</source>
        <translation>Las listas que contenía el receptor antes de ser sustituidas. La elegida se abre como una lista nueva sin guardar; envíela para volver a ponerla en el receptor.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Satélites</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transpondedores</translation>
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
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>veltrin::CChanvelView</name>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Mark Scrambled</source>
        <translation>Marcar como codificado</translation>
    </message>
    <message>
        <source>Mark Free</source>
        <translation>Marcar como libre</translation>
    </message>
    <message>
        <source>Add to FAV</source>
        <translation>Añadir a favoritos</translation>
    </message>
    <message>
        <source>Remove from FAV</source>
        <translation>Quitar de favoritos</translation>
    </message>
</context>
<context>
    <name>veltrin::CLeftView</name>
    <message>
        <source>Add Antenna</source>
        <translation>Añadir satélite</translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation>Editar satélite</translation>
    </message>
    <message>
        <source>Move Antenna</source>
        <translation>Mover satélite</translation>
    </message>
    <message>
        <source>Swap Antenna</source>
        <translation>Intercambiar satélite</translation>
    </message>
    <message>
        <source>Delete Antenna</source>
        <translation>Eliminar satélite</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Añadir transpondedor</translation>
    </message>
    <message>
        <source>Modify Transponders</source>
        <translation>Modificar transpondedores</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Editar transpondedor</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Eliminar transpondedor</translation>
    </message>
    <message>
        <source>Rename FAV Group Name</source>
        <translation>Renombrar grupo de favoritos</translation>
    </message>
</context>
<context>
    <name>veltrin::CMainFrame</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nuevo	Ctrl+N</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Crea un documento nuevo
Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Abrir...	Ctrl+O</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Abre un documento existente
Abrir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Guardar	Ctrl+S</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Guarda el documento activo
Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar co&amp;mo...</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Guarda el documento activo con otro nombre
Guardar como</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>Write the TV or radio channels as a CSV table or a VDR channels.conf
Export</source>
        <translation>Escribe los canales de TV o de radio como tabla CSV o como VDR channels.conf
Exportar</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Imprimir...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Imprime el documento activo
Imprimir</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Vista preliminar</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Muestra páginas completas
Vista previa</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Con&amp;figurar impresión...</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Cambia la impresora y las opciones de impresión
Configurar</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Configurar impresión</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Sale de la aplicación; pregunta si desea guardar los documentos
Salir</translation>
    </message>
    <message>
        <source>Receive from Receiver...</source>
        <translation>Recibir del receptor...</translation>
    </message>
    <message>
        <source>Read the receiver&apos;s channel list over the serial cable
Receive</source>
        <translation>Lee la lista de canales del receptor por el cable serie
Recibir</translation>
    </message>
    <message>
        <source>Send to Receiver...</source>
        <translation>Enviar al receptor...</translation>
    </message>
    <message>
        <source>Send this channel list to the receiver over the serial cable
Send</source>
        <translation>Envía esta lista de canales al receptor por el cable serie
Enviar</translation>
    </message>
    <message>
        <source>Restore Backup...</source>
        <translation>Restaurar copia de seguridad...</translation>
    </message>
    <message>
        <source>Open a list the receiver held before it was replaced
Restore</source>
        <translation>Abre una lista que contenía el receptor antes de ser sustituida
Restaurar</translation>
    </message>
    <message>
        <source>Compare With...</source>
        <translation>Comparar con...</translation>
    </message>
    <message>
        <source>Show what differs between an SDX file and this list
Compare</source>
        <translation>Muestra las diferencias entre un archivo SDX y esta lista
Comparar</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Añadir canal</translation>
    </message>
    <message>
        <source>Add a new Channel
Add CH</source>
        <translation>Añade un canal nuevo
Añadir</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Editar canal</translation>
    </message>
    <message>
        <source>Edit a channel
Edit CH</source>
        <translation>Edita un canal
Editar</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Eliminar canal</translation>
    </message>
    <message>
        <source>Detelte a channel
Del CH</source>
        <translation>Elimina un canal
Eliminar</translation>
    </message>
    <message>
        <source>Swap Channel</source>
        <translation>Intercambiar canal</translation>
    </message>
    <message>
        <source>Swap channel
Swap</source>
        <translation>Intercambia canales
Intercambiar</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Mover canal</translation>
    </message>
    <message>
        <source>Move channel
Move</source>
        <translation>Mueve un canal
Mover</translation>
    </message>
    <message>
        <source>A---&gt;Z</source>
        <translation>A---&gt;Z</translation>
    </message>
    <message>
        <source>Sort Channels from A to Z
AZ</source>
        <translation>Ordena los canales de la A a la Z
AZ</translation>
    </message>
    <message>
        <source>Z---&gt;A</source>
        <translation>Z---&gt;A</translation>
    </message>
    <message>
        <source>Sort Channels from Z to AZ
ZA</source>
        <translation>Ordena los canales de la Z a la A
ZA</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondedor</translation>
    </message>
    <message>
        <source>Sort Channels by Transponer
Transponder Sort</source>
        <translation>Ordena los canales por transpondedor
Por TP</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Sort Channels by Satellite
Satellite Sort</source>
        <translation>Ordena los canales por satélite
Por satélite</translation>
    </message>
    <message>
        <source>Show Channel info...</source>
        <translation>Mostrar información del canal...</translation>
    </message>
    <message>
        <source>Select the information of channel to show</source>
        <translation>Selecciona la información del canal que se muestra</translation>
    </message>
    <message>
        <source>Find Duplicates...</source>
        <translation>Buscar duplicados...</translation>
    </message>
    <message>
        <source>Find channels that are the same service or share a name, and delete the copies
Duplicates</source>
        <translation>Busca canales que son el mismo servicio o comparten nombre y elimina las copias
Duplicados</translation>
    </message>
    <message>
        <source>&amp;TV Channel</source>
        <translation>Canales de &amp;TV</translation>
    </message>
    <message>
        <source>Show the TV channels
TV</source>
        <translation>Muestra los canales de TV
TV</translation>
    </message>
    <message>
        <source>&amp;Radio Channel</source>
        <translation>Canales de &amp;radio</translation>
    </message>
    <message>
        <source>Show the Radio channels
Radio</source>
        <translation>Muestra los canales de radio
Radio</translation>
    </message>
    <message>
        <source>&amp;About Chanvel...</source>
        <translation>&amp;Acerca de Chanvel...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Muestra la información del programa, el número de versión y el copyright
Acerca de</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Undo the last change
Undo</source>
        <translation>Deshace el último cambio
Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Redo the change undone last
Redo</source>
        <translation>Rehace el último cambio deshecho
Rehacer</translation>
    </message>
    <message>
        <source>Put the channels in the order of another list, with its favourite groups and locks
Order</source>
        <translation>Ordena los canales como en otra lista, con sus grupos de favoritos y bloqueos
Ordenar</translation>
    </message>
    <message>
        <source>&amp;Find Channel	Ctrl+F</source>
        <translation>&amp;Buscar canal	Ctrl+F</translation>
    </message>
    <message>
        <source>Find channels by name, service number or PID
Find</source>
        <translation>Busca canales por nombre, número de servicio o PID
Buscar</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Panel siguiente</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Panel anterior</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>Sort Channel</source>
        <translation>Ordenar canales</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>%1 of %2 radio channels</source>
        <translation>%1 de %2 canales de radio</translation>
    </message>
    <message>
        <source>Channels the list shows, of all channels in the table</source>
        <translation>Canales que muestra la lista, del total de canales de la tabla</translation>
    </message>
    <message>
        <source>%1 of %2 TV channels</source>
        <translation>%1 de %2 canales de TV</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer %1</translation>
    </message>
</context>
<context>
    <name>veltrin::ChannelFindBox</name>
    <message>
        <source>Find: part of a name, a service number or a PID (Ctrl+F)</source>
        <translation>Buscar: parte de un nombre, un número de servicio o un PID (Ctrl+F)</translation>
    </message>
    <message>
        <source>Shows only the channels whose name holds this text, or whose service number or PID is this number. Escape clears it.</source>
        <translation>Muestra solo los canales cuyo nombre contiene este texto o cuyo número de servicio o PID es este número. Escape lo borra.</translation>
    </message>
</context>
<context>
    <name>veltrin::ChannelParamsDialog</name>
    <message>
        <source>Channel Parameters</source>
        <translation>Parámetros del canal</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID de audio</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation>Codificado</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Estéreo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierdo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecho</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID de vídeo</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Nombre del satélite</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondedor</translation>
    </message>
</context>
<context>
    <name>veltrin::CharsetMenu</name>
    <message>
        <source>Character set of names</source>
        <translation>Juego de caracteres de los nombres</translation>
    </message>
    <message>
        <source>Read and write the names of satellites, channels and groups in %1</source>
        <translation>Leer y escribir los nombres de satélites, canales y grupos en %1</translation>
    </message>
</context>
<context>
    <name>veltrin::ComparisonDialog</name>
    <message>
        <source>Send to Receiver</source>
        <translation>Enviar al receptor</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Comparar con</translation>
    </message>
    <message>
        <source>Send this list to the receiver?</source>
        <translation>¿Desea enviar esta lista al receptor?</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>veltrin::FavGroupNameDialog</name>
    <message>
        <source>Rename FAV group name</source>
        <translation>Renombrar grupo de favoritos</translation>
    </message>
    <message>
        <source>FAV Group Name</source>
        <translation>Nombre del grupo FAV</translation>
    </message>
</context>
<context>
    <name>veltrin::FindDuplicatesDialog</name>
    <message>
        <source>1 group</source>
        <translation>1 grupo</translation>
    </message>
    <message>
        <source>%1 groups</source>
        <translation>%1 grupos</translation>
    </message>
    <message>
        <source>Find Duplicates - Radio Channels</source>
        <translation>Buscar duplicados - Canales de radio</translation>
    </message>
    <message>
        <source>Find Duplicates - TV Channels</source>
        <translation>Buscar duplicados - Canales de TV</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondedor</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID de vídeo</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID de audio</translation>
    </message>
    <message>
        <source>Favourite groups</source>
        <translation>Grupos de favoritos</translation>
    </message>
    <message>
        <source>Same service (%1)</source>
        <translation>Mismo servicio (%1)</translation>
    </message>
    <message>
        <source>Same name, different service (%1)</source>
        <translation>Mismo nombre, distinto servicio (%1)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1 (%2 channels)</source>
        <translation>%1 (%2 canales)</translation>
    </message>
    <message>
        <source>1 channel ticked</source>
        <translation>1 canal marcado</translation>
    </message>
    <message>
        <source>%1 channels ticked</source>
        <translation>%1 canales marcados</translation>
    </message>
    <message>
        <source>Ticked channels are deleted. Each channel of a same-service group but the first starts ticked; channels that only share a name start unticked.</source>
        <translation>Los canales marcados se eliminan. En un grupo del mismo servicio, cada canal salvo el primero aparece marcado; los canales que solo comparten el nombre aparecen sin marcar.</translation>
    </message>
</context>
<context>
    <name>veltrin::LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>Show the windows in the language of the system</source>
        <translation>Mostrar las ventanas en el idioma del sistema</translation>
    </message>
    <message>
        <source>Show the windows in %1</source>
        <translation>Mostrar las ventanas en %1</translation>
    </message>
</context>
<context>
    <name>veltrin::ModifiedTpWindow</name>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>veltrin::MoveRowDialog</name>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
</context>
<context>
    <name>veltrin::OtherSettingWindow</name>
    <message>
        <source>Other Setting</source>
        <translation>Otros ajustes</translation>
    </message>
    <message>
        <source>Menu Language</source>
        <translation>Idioma del menú</translation>
    </message>
    <message>
        <source>Audio Language</source>
        <translation>Idioma de audio</translation>
    </message>
    <message>
        <source>RF Channel</source>
        <translation>Canal RF</translation>
    </message>
    <message>
        <source>RF System</source>
        <translation>Sistema RF</translation>
    </message>
    <message>
        <source>TV System</source>
        <translation>Sistema de TV</translation>
    </message>
    <message>
        <source>TV Screen Format</source>
        <translation>Formato de pantalla</translation>
    </message>
    <message>
        <source>Menu Color</source>
        <translation>Color del menú</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>Time Offset</source>
        <translation>Diferencia horaria</translation>
    </message>
    <message>
        <source>Need Help</source>
        <translation>Mostrar ayuda</translation>
    </message>
</context>
<context>
    <name>veltrin::ParentalControlWindow</name>
    <message>
        <source>Parental Control</source>
        <translation>Control paterno</translation>
    </message>
    <message>
        <source>Password Lock</source>
        <translation>Bloqueo por contraseña</translation>
    </message>
    <message>
        <source>Channel Lock</source>
        <translation>Bloqueo de canales</translation>
    </message>
    <message>
        <source>Installation Lock</source>
        <translation>Bloqueo de instalación</translation>
    </message>
    <message>
        <source>System Lock</source>
        <translation>Bloqueo del sistema</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Contraseña nueva</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Confirmar contraseña</translation>
    </message>
</context>
<context>
    <name>veltrin::PrintPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>Vista preliminar</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>Página &amp;siguiente</translation>
    </message>
    <message>
        <source>Pre&amp;v Page</source>
        <translation>Página an&amp;terior</translation>
    </message>
    <message>
        <source>&amp;One Page</source>
        <translation>&amp;Una página</translation>
    </message>
    <message>
        <source>&amp;Two Pages</source>
        <translation>&amp;Dos páginas</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>No page</source>
        <translation>Sin páginas</translation>
    </message>
    <message>
        <source>Pages %1-%2 of %3</source>
        <translation>Páginas %1-%2 de %3</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>veltrin::ReceiverDialog</name>
    <message>
        <source>Send to Receiver</source>
        <translation>Enviar al receptor</translation>
    </message>
    <message>
        <source>Receive from Receiver</source>
        <translation>Recibir del receptor</translation>
    </message>
    <message>
        <source>Send this list to the receiver over the serial cable.</source>
        <translation>Envía esta lista al receptor por el cable serie.</translation>
    </message>
    <message>
        <source>Read the receiver&apos;s channel list over the serial cable.
A copy of it is kept as a backup.</source>
        <translation>Lee la lista de canales del receptor por el cable serie.
Se guarda una copia de ella como copia de seguridad.</translation>
    </message>
    <message>
        <source>The serial port of the cable; a device path may be typed</source>
        <translation>El puerto serie del cable; se puede escribir la ruta de un dispositivo</translation>
    </message>
    <message>
        <source>USB Adapter</source>
        <translation>Adaptador USB</translation>
    </message>
    <message>
        <source>First read the receiver&apos;s list, keep it as a backup and show what will change</source>
        <translation>Leer antes la lista del receptor, guardarla como copia de seguridad y mostrar qué cambiará</translation>
    </message>
    <message>
        <source>Afterwards read the list back and check it</source>
        <translation>Después, releer la lista y comprobarla</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Recibir</translation>
    </message>
</context>
<context>
    <name>veltrin::RecentFileMenu</name>
    <message>
        <source>Recent File</source>
        <translation>Archivos recientes</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Abrir este documento</translation>
    </message>
</context>
<context>
    <name>veltrin::SatelliteParamsDialog</name>
    <message>
        <source>Satellite Parameters</source>
        <translation>Parámetros del satélite</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Nombre del satélite</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondedor</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>Tipo de LNB</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Satellite Angle</source>
        <translation>Posición orbital</translation>
    </message>
    <message>
        <source>Satellite direction</source>
        <translation>Dirección</translation>
    </message>
</context>
<context>
    <name>veltrin::ShowInfoDialog</name>
    <message>
        <source>LOCK</source>
        <translation>BLOQUEO</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID de vídeo</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID de audio</translation>
    </message>
    <message>
        <source>Tele PID</source>
        <translation>PID TXT</translation>
    </message>
    <message>
        <source>Show Channel information</source>
        <translation>Mostrar información del canal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
</context>
<context>
    <name>veltrin::TransferProgressDialog</name>
    <message>
        <source>Opening the serial port ...</source>
        <translation>Abriendo el puerto serie ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>veltrin::TransponderParamsDialog</name>
    <message>
        <source>Transponder Parameters</source>
        <translation>Parámetros del transpondedor</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Polarisation</source>
        <translation>Polarización</translation>
    </message>
    <message>
        <source>Symbol rate</source>
        <translation>Tasa de símbolos</translation>
    </message>
</context>
</TS>
