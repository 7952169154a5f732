<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ChannelListPrinter</name>
    <message>
        <source>PAGE %1</source>
        <translation>СТРАНИЦА %1</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>Список каналов</translation>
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
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Радио</translation>
    </message>
    <message>
        <source>TV and radio</source>
        <translation>ТВ и радио</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>CSV for spreadsheets (.csv)</source>
        <translation>CSV для электронных таблиц (.csv)</translation>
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
        <translation>ТВ</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Радио</translation>
    </message>
    <message>
        <source>TV and radio</source>
        <translation>ТВ и радио</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Keep at the end</source>
        <translation>Оставить в конце</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Channels not in the list</source>
        <translation>Каналы, которых нет в списке</translation>
    </message>
    <message>
        <source>Copy favourite groups</source>
        <translation>Копировать группы избранного</translation>
    </message>
    <message>
        <source>Copy locks</source>
        <translation>Копировать блокировки</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>PrintRunner</name>
    <message>
        <source>the file was cut short while it was written (is the disk full or a size limit set?)</source>
        <translation>файл записан не полностью (диск заполнен или задано ограничение размера?)</translation>
    </message>
    <message>
        <source>the pages could not be printed</source>
        <translation>не удалось напечатать страницы</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>не удалось отрисовать страницы</translation>
    </message>
    <message>
        <source>The PDF file %1 was not written: %2.</source>
        <translation>Файл PDF %1 не записан: %2.</translation>
    </message>
    <message>
        <source>An earlier file of that name is unchanged. Free some space or choose another folder, then print again.</source>
        <translation>Прежний файл с этим именем не изменён. Освободите место или выберите другую папку, затем повторите печать.</translation>
    </message>
    <message>
        <source>Printing failed: %1.</source>
        <translation>Ошибка печати: %1.</translation>
    </message>
    <message>
        <source>Check the printer, then print again.</source>
        <translation>Проверьте принтер и повторите печать.</translation>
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
Прежнее содержимое ресивера сохранено в %1.</translation>
    </message>
    <message>
        <source>The receiver&apos;s list could not be read: %1</source>
        <translation>Не удалось прочитать список ресивера: %1</translation>
    </message>
    <message>
        <source>The received list will replace %1. Save your changes to %1 first?</source>
        <translation>Полученный список заменит %1. Сначала сохранить изменения в %1?</translation>
    </message>
    <message>
        <source>Receive from Receiver</source>
        <translation>Получить из ресивера</translation>
    </message>
    <message>
        <source>The receiver&apos;s list was received, but no backup of it could be kept: %1
Save the list to keep it.</source>
        <translation>Список ресивера получен, но сохранить его резервную копию не удалось: %1
Сохраните список, чтобы не потерять его.</translation>
    </message>
    <message>
        <source>Untitled (received from the receiver)</source>
        <translation>Без имени (получен из ресивера)</translation>
    </message>
    <message>
        <source>The received list was not opened; it is kept in %1.</source>
        <translation>Полученный список не открыт; он сохранён в %1.</translation>
    </message>
    <message>
        <source>The received list is not a correct SDX database.</source>
        <translation>Полученный список не является корректной базой данных SDX.</translation>
    </message>
    <message>
        <source>An empty list cannot be sent to the receiver: add satellites or channels first.</source>
        <translation>Пустой список нельзя передать в ресивер: сначала добавьте спутники или каналы.</translation>
    </message>
    <message>
        <source>This list is larger than the receiver&apos;s 1 MiB buffer and cannot be sent: delete some channels first.</source>
        <translation>Этот список больше буфера ресивера (1 MiB) и не может быть передан: сначала удалите часть каналов.</translation>
    </message>
    <message>
        <source>Send to Receiver: reading the receiver&apos;s list</source>
        <translation>Передать в ресивер: чтение списка ресивера</translation>
    </message>
    <message>
        <source>Nothing was sent, because the receiver&apos;s list could not be kept as a backup: %1</source>
        <translation>Ничего не передано, так как не удалось сохранить резервную копию списка ресивера: %1</translation>
    </message>
    <message>
        <source>The receiver&apos;s list is not a correct SDX database, so it cannot be compared; it is kept in %1.
Send this list anyway?</source>
        <translation>Список ресивера не является корректной базой данных SDX, поэтому сравнение невозможно; он сохранён в %1.
Всё равно передать этот список?</translation>
    </message>
    <message>
        <source>What will change on the receiver</source>
        <translation>Что изменится в ресивере</translation>
    </message>
    <message>
        <source>Send to Receiver</source>
        <translation>Передать в ресивер</translation>
    </message>
    <message>
        <source>Sending was stopped: the receiver may now hold an incomplete list.</source>
        <translation>Передача остановлена: в ресивере теперь может быть неполный список.</translation>
    </message>
    <message>
        <source>The list could not be sent to the receiver: %1</source>
        <translation>Не удалось передать список в ресивер: %1</translation>
    </message>
    <message>
        <source>The list was sent to the receiver.</source>
        <translation>Список передан в ресивер.</translation>
    </message>
    <message>
        <source>Send to Receiver: reading the list back</source>
        <translation>Передать в ресивер: контрольное чтение списка</translation>
    </message>
    <message>
        <source>The list was sent, but it could not be read back to check it: %1</source>
        <translation>Список передан, но считать его обратно для проверки не удалось: %1</translation>
    </message>
    <message>
        <source>The receiver does not hold the list that was sent: %1. Send it again.</source>
        <translation>Список в ресивере не совпадает с переданным: %1. Передайте его ещё раз.</translation>
    </message>
    <message>
        <source>No backup of a receiver&apos;s list has been kept yet. Receive from Receiver and Send to Receiver keep them in %1.</source>
        <translation>Резервных копий списка ресивера пока нет. Команды «Получить из ресивера» и «Передать в ресивер» сохраняют их в %1.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read: %2.</source>
        <translation>Не удаётся прочитать резервную копию %1: %2.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read: it %2.</source>
        <translation>Не удаётся прочитать резервную копию %1: %2.</translation>
    </message>
    <message>
        <source>Untitled (backup of the receiver&apos;s list of %1)</source>
        <translation>Без имени (резервная копия списка ресивера от %1)</translation>
    </message>
    <message>
        <source>Changes from %1 to this list</source>
        <translation>Изменения от %1 к этому списку</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>SDX Files</source>
        <translation>Файлы SDX</translation>
    </message>
    <message>
        <source>Bin Files</source>
        <translation>Файлы BIN</translation>
    </message>
    <message>
        <source>Channel Lists</source>
        <translation>Списки каналов</translation>
    </message>
    <message>
        <source>VDR channels.conf</source>
        <translation>VDR channels.conf</translation>
    </message>
    <message>
        <source>CSV Files</source>
        <translation>Файлы CSV</translation>
    </message>
    <message>
        <source>HTM Files</source>
        <translation>Файлы HTM</translation>
    </message>
    <message>
        <source>VDR Channel Lists</source>
        <translation>Списки каналов VDR</translation>
    </message>
    <message>
        <source>JPG Files</source>
        <translation>Файлы JPG</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>The %1 translation is missing from %2, so the windows stay in English. Reinstall the program to get it back.</source>
        <translation>Перевод %1 отсутствует в %2, поэтому окна остаются на английском. Переустановите программу, чтобы восстановить его.</translation>
    </message>
    <message>
        <source>%1 was changed by another program.
Reload it?</source>
        <translation>Файл %1 изменён другой программой.
Загрузить его заново?</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Save will ask before replacing it.</source>
        <translation>Файл %1 изменён другой программой. Перед его заменой при сохранении будет задан вопрос.</translation>
    </message>
    <message>
        <source>Unsaved changes to %1 from %2 were recovered. Open them?</source>
        <translation>Восстановлены несохранённые изменения файла %1 от %2. Открыть их?</translation>
    </message>
    <message>
        <source>Keep the recovered changes to %1 for later?
No deletes them.</source>
        <translation>Сохранить восстановленные изменения файла %1 на потом?
«Нет» удалит их.</translation>
    </message>
    <message>
        <source>The recovered changes to %1 cannot be read (%2).
The copy is kept in %3; remove it there when it is no longer needed.</source>
        <translation>Не удаётся прочитать восстановленные изменения файла %1 (%2).
Копия сохранена в %3; удалите её оттуда, когда она станет не нужна.</translation>
    </message>
    <message>
        <source>its description is damaged</source>
        <translation>его описание повреждено</translation>
    </message>
    <message>
        <source>it is not a correct SDX file</source>
        <translation>это некорректный файл SDX</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>является папкой</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>не является обычным файлом</translation>
    </message>
    <message>
        <source>is larger than %1</source>
        <translation>больше %1</translation>
    </message>
    <message>
        <source>is larger than the largest SDX file (%1 bytes: the %2-byte header and at most %3 of compressed data)</source>
        <translation>больше самого большого файла SDX (%1 байт: заголовок %2 байт и не более %3 сжатых данных)</translation>
    </message>
    <message>
        <source>Permission denied: %1</source>
        <translation>Доступ запрещён: %1</translation>
    </message>
    <message>
        <source>Permission denied: %1 (owner %2, group %3, mode %4)</source>
        <translation>Доступ запрещён: %1 (владелец %2, группа %3, права %4)</translation>
    </message>
    <message>
        <source>Permission denied: %1 may be used by the members of the group &quot;%2&quot;.
You are a member, but this session began before you were added: log out and log in again.</source>
        <translation>Доступ запрещён: %1 доступен членам группы &quot;%2&quot;.
Вы входите в неё, но этот сеанс начат до того, как вас добавили: выйдите из системы и войдите снова.</translation>
    </message>
    <message>
        <source>Permission denied: %1 may be used by the members of the group &quot;%2&quot;.
Add yourself to it with &quot;sudo usermod -aG %2 $USER&quot;, then log out and log in again.</source>
        <translation>Доступ запрещён: %1 доступен членам группы &quot;%2&quot;.
Добавьте себя в неё командой &quot;sudo usermod -aG %2 $USER&quot;, затем выйдите из системы и войдите снова.</translation>
    </message>
    <message>
        <source>ModemManager opens USB serial adapters to look for modems. Stop it with &quot;sudo systemctl stop ModemManager&quot;, or remove it if you have no modem.</source>
        <translation>ModemManager открывает последовательные USB-адаптеры в поисках модемов. Остановите его командой &quot;sudo systemctl stop ModemManager&quot; или удалите, если модема у вас нет.</translation>
    </message>
    <message>
        <source>brltty takes USB serial adapters for Braille displays. Remove it with &quot;sudo apt remove brltty&quot; if you do not use a Braille display.</source>
        <translation>brltty принимает последовательные USB-адаптеры за дисплеи Брайля. Удалите его командой &quot;sudo apt remove brltty&quot;, если вы не пользуетесь дисплеем Брайля.</translation>
    </message>
    <message>
        <source>The device is in use by a process of another user, which this program may not look at.</source>
        <translation>Устройство занято процессом другого пользователя, сведения о котором этой программе недоступны.</translation>
    </message>
    <message>
        <source>The device is in use by another program.</source>
        <translation>Устройство занято другой программой.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> и </translation>
    </message>
    <message>
        <source>The device is in use by process %1.</source>
        <translation>Устройство занято процессом %1.</translation>
    </message>
    <message>
        <source>The device is in use by processes %1.</source>
        <translation>Устройство занято процессами %1.</translation>
    </message>
    <message>
        <source>No such device: %1</source>
        <translation>Нет такого устройства: %1</translation>
    </message>
    <message>
        <source>Not a serial device: %1 (%2)</source>
        <translation>Не последовательное устройство: %1 (%2)</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: %2.</source>
        <translation>Не удаётся создать папку %1: %2.</translation>
    </message>
    <message>
        <source>No file can be written in %1: %2.</source>
        <translation>Не удаётся записать файл в %1: %2.</translation>
    </message>
    <message>
        <source>The copy could not be written in %1: %2.</source>
        <translation>Не удалось записать копию в %1: %2.</translation>
    </message>
    <message>
        <source>The copy could not be named %1: %2.</source>
        <translation>Не удалось дать копии имя %1: %2.</translation>
    </message>
    <message>
        <source>Too many copies of the same second in %1.</source>
        <translation>Слишком много копий с одним и тем же временем (до секунды) в %1.</translation>
    </message>
    <message>
        <source>data block %1</source>
        <translation>блок данных %1</translation>
    </message>
    <message>
        <source>header %1</source>
        <translation>заголовок %1</translation>
    </message>
    <message>
        <source>Add to FAV%1</source>
        <translation>Добавить в FAV%1</translation>
    </message>
    <message>
        <source>Remove from FAV%1</source>
        <translation>Удалить из FAV%1</translation>
    </message>
    <message>
        <source>Favor are full,can not store more favor</source>
        <translation>Избранное заполнено, добавить больше нельзя</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Блок</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Видео PID</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Аудио PID</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Разблок.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No duplicate channels among the TV channels.</source>
        <translation>Среди телеканалов дубликатов нет.</translation>
    </message>
    <message>
        <source>No duplicate channels among the radio channels.</source>
        <translation>Среди радиоканалов дубликатов нет.</translation>
    </message>
    <message>
        <source>Channels are full,can&apos;t append</source>
        <translation>Список каналов заполнен, добавить нельзя</translation>
    </message>
    <message>
        <source>Infomation</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Добавить канал</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Изменить канал</translation>
    </message>
    <message>
        <source>Are you sure to delete channel ?</source>
        <translation>Действительно удалить канал?</translation>
    </message>
    <message>
        <source>Delete Channels</source>
        <translation>Удалить каналы</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Вне допустимого диапазона</translation>
    </message>
    <message>
        <source>Swap Channel</source>
        <translation>Поменять каналы местами</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Переместить канал</translation>
    </message>
    <message>
        <source>Sort Channels</source>
        <translation>Сортировать каналы</translation>
    </message>
    <message>
        <source>Sort Channels by Transponder</source>
        <translation>Сортировать каналы по транспондеру</translation>
    </message>
    <message>
        <source>Sort Channels by Satellite</source>
        <translation>Сортировать каналы по спутнику</translation>
    </message>
    <message>
        <source>Lock Channels</source>
        <translation>Заблокировать каналы</translation>
    </message>
    <message>
        <source>Unlock Channels</source>
        <translation>Разблокировать каналы</translation>
    </message>
    <message>
        <source>Mark Channels Scrambled</source>
        <translation>Пометить каналы как кодированные</translation>
    </message>
    <message>
        <source>Mark Channels Free</source>
        <translation>Пометить каналы как открытые</translation>
    </message>
    <message>
        <source>Move Channels</source>
        <translation>Переместить каналы</translation>
    </message>
    <message>
        <source>Delete Duplicates</source>
        <translation>Удалить дубликаты</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Audio Languages are full</source>
        <translation>Список языков аудио заполнен</translation>
    </message>
    <message>
        <source>Please select item first</source>
        <translation>Сначала выберите элемент</translation>
    </message>
    <message>
        <source>Do not find the transponder</source>
        <translation>Транспондер не найден</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>tpId %1 (none)</source>
        <translation>tpId %1 (отсутствует)</translation>
    </message>
    <message>
        <source>Choose an SDX database, a VDR channels.conf or a CSV file as Export writes them.</source>
        <translation>Выберите базу данных SDX, файл VDR channels.conf или файл CSV в том виде, в каком их записывает экспорт.</translation>
    </message>
    <message>
        <source>Matched by service: %1</source>
        <translation>Сопоставлено по сервису: %1</translation>
    </message>
    <message>
        <source>Matched by name: %1</source>
        <translation>Сопоставлено по имени: %1</translation>
    </message>
    <message>
        <source>Ambiguous names (left out): %1</source>
        <translation>Неоднозначные имена (пропущены): %1</translation>
    </message>
    <message>
        <source>Reference entries not found: %1</source>
        <translation>Записи эталонного списка, которые не найдены: %1</translation>
    </message>
    <message>
        <source>Channels not in the reference: %1 (to be deleted)</source>
        <translation>Каналы, которых нет в эталонном списке: %1 (будут удалены)</translation>
    </message>
    <message>
        <source>Channels not in the reference: %1 (kept at the end)</source>
        <translation>Каналы, которых нет в эталонном списке: %1 (останутся в конце)</translation>
    </message>
    <message>
        <source>Favourite groups this list does not have (not created): %1</source>
        <translation>Группы избранного, которых нет в этом списке (не созданы): %1</translation>
    </message>
    <message>
        <source>Order Like Another List...</source>
        <translation>Упорядочить как другой список...</translation>
    </message>
    <message>
        <source>Order Like Another List</source>
        <translation>Упорядочить как другой список</translation>
    </message>
    <message>
        <source>Channel Lists (*.sdx *.conf *.csv)|*.sdx;*.conf;*.csv|SDX Files (*.sdx)|*.sdx|VDR channels.conf (*.conf)|*.conf|CSV Files (*.csv)|*.csv|All Files (*.*)|*.*||</source>
        <translation>Списки каналов (*.sdx *.conf *.csv)|*.sdx;*.conf;*.csv|Файлы SDX (*.sdx)|*.sdx|VDR channels.conf (*.conf)|*.conf|Файлы CSV (*.csv)|*.csv|Все файлы (*.*)|*.*||</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Файл %1 уже существует.
Заменить его?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened.
Replace it with this list?</source>
        <translation>Файл %1 был изменён другой программой после открытия.
Заменить его этим списком?</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Новый файл</translation>
    </message>
    <message>
        <source>Can not save file!</source>
        <translation>Не удаётся сохранить файл!</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Выбор файла</translation>
    </message>
    <message>
        <source>This file is not a correct file,please select another!</source>
        <translation>Некорректный файл, выберите другой!</translation>
    </message>
    <message>
        <source>Can&apos;t not save the file
</source>
        <translation>Не удаётся сохранить файл
</translation>
    </message>
    <message>
        <source>The change cannot be undone: its saved state is damaged.</source>
        <translation>Изменение нельзя отменить: его сохранённое состояние повреждено.</translation>
    </message>
    <message>
        <source>The change cannot be done again: its saved state is damaged.</source>
        <translation>Изменение нельзя повторить: его сохранённое состояние повреждено.</translation>
    </message>
    <message>
        <source>Do you want to save changed data ?</source>
        <translation>Сохранить изменённые данные?</translation>
    </message>
    <message>
        <source>SDX Files (*.sdx)|*.sdx|All Files (*.*)|*.*||</source>
        <translation>Файлы SDX (*.sdx)|*.sdx|Все файлы (*.*)|*.*||</translation>
    </message>
    <message>
        <source>SDX Files (*.sdx)|*.sdx|Bin Files (*.bin)|*.bin|All Files (*.*)|*.*||</source>
        <translation>Файлы SDX (*.sdx)|*.sdx|Файлы BIN (*.bin)|*.bin|Все файлы (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(без имени)</translation>
    </message>
    <message>
        <source>%1 (transponder %2, service %3)</source>
        <translation>%1 (транспондер %2, сервис %3)</translation>
    </message>
    <message>
        <source>Transponder %1</source>
        <translation>Транспондер %1</translation>
    </message>
    <message>
        <source>Transponder %1: %2 MHz, %3 kS/s</source>
        <translation>Транспондер %1: %2 MHz, %3 kS/s</translation>
    </message>
    <message>
        <source>TV channels: %1</source>
        <translation>Телеканалы: %1</translation>
    </message>
    <message>
        <source>TV channels added (%1)</source>
        <translation>Добавленные телеканалы (%1)</translation>
    </message>
    <message>
        <source>TV channels removed (%1)</source>
        <translation>Удалённые телеканалы (%1)</translation>
    </message>
    <message>
        <source>TV channels changed (%1)</source>
        <translation>Изменённые телеканалы (%1)</translation>
    </message>
    <message>
        <source>TV channels moved (%1)</source>
        <translation>Перемещённые телеканалы (%1)</translation>
    </message>
    <message>
        <source>Radio channels: %1</source>
        <translation>Радиоканалы: %1</translation>
    </message>
    <message>
        <source>Radio channels added (%1)</source>
        <translation>Добавленные радиоканалы (%1)</translation>
    </message>
    <message>
        <source>Radio channels removed (%1)</source>
        <translation>Удалённые радиоканалы (%1)</translation>
    </message>
    <message>
        <source>Radio channels changed (%1)</source>
        <translation>Изменённые радиоканалы (%1)</translation>
    </message>
    <message>
        <source>Radio channels moved (%1)</source>
        <translation>Перемещённые радиоканалы (%1)</translation>
    </message>
    <message>
        <source>Transponders: %1</source>
        <translation>Транспондеры: %1</translation>
    </message>
    <message>
        <source>Transponders added (%1)</source>
        <translation>Добавленные транспондеры (%1)</translation>
    </message>
    <message>
        <source>Transponders removed (%1)</source>
        <translation>Удалённые транспондеры (%1)</translation>
    </message>
    <message>
        <source>Transponders changed (%1)</source>
        <translation>Изменённые транспондеры (%1)</translation>
    </message>
    <message>
        <source>Satellites: %1</source>
        <translation>Спутники: %1</translation>
    </message>
    <message>
        <source>Satellites added (%1)</source>
        <translation>Добавленные спутники (%1)</translation>
    </message>
    <message>
        <source>Satellites removed (%1)</source>
        <translation>Удалённые спутники (%1)</translation>
    </message>
    <message>
        <source>Satellites changed (%1)</source>
        <translation>Изменённые спутники (%1)</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>добавлено %1</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>удалено %1</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <translation>изменено %1</translation>
    </message>
    <message>
        <source>%1 moved</source>
        <translation>перемещено %1</translation>
    </message>
    <message>
        <source>Receiver settings: changed</source>
        <translation>Настройки ресивера: изменены</translation>
    </message>
    <message>
        <source>Receiver settings changed</source>
        <translation>Настройки ресивера изменены</translation>
    </message>
    <message>
        <source>The menu, language, lock, PIN, favourite group name or other settings differ</source>
        <translation>Отличаются меню, язык, блокировка, PIN-код, имена групп избранного или другие настройки</translation>
    </message>
    <message>
        <source>No differences: both hold the same list.</source>
        <translation>Различий нет: оба содержат одинаковый список.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Введите целое число.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Введите целое число от %1 до %2.</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>Введите число.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Введите число от %1 до %2.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Допустимо не более символов: %1.</translation>
    </message>
    <message>
        <source>Can&apos;t not open the file!</source>
        <translation>Не удаётся открыть файл!</translation>
    </message>
    <message>
        <source>The channel list could not be written to %1.</source>
        <translation>Не удалось записать список каналов в %1.</translation>
    </message>
    <message>
        <source>Check that the folder exists and that you may write to it, or choose another file.</source>
        <translation>Проверьте, что папка существует и у вас есть право записи в неё, или выберите другой файл.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Load Satellite from html file of satellite listing site...</source>
        <translation>Загрузить спутник из HTML-файла сайта со списками спутников...</translation>
    </message>
    <message>
        <source>Select saved html file from satellite listing site </source>
        <translation>Выберите сохранённый HTML-файл сайта со списками спутников </translation>
    </message>
    <message>
        <source>Can&apos;t open file !</source>
        <translation>Не удаётся открыть файл!</translation>
    </message>
    <message>
        <source>It %1: choose a file.</source>
        <translation>Это не обычный файл (%1): выберите файл.</translation>
    </message>
    <message>
        <source>It %1, far more than any scan table or channel list.</source>
        <translation>Файл слишком большой (%1) — намного больше любой таблицы сканирования или списка каналов.</translation>
    </message>
    <message>
        <source>Check that it exists and that you may read it (%1).</source>
        <translation>Проверьте, что файл существует и у вас есть право на его чтение (%1).</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Не удалось прочитать файл %1.</translation>
    </message>
    <message>
        <source>%1 is not a DVB-S scan table.</source>
        <translation>%1 не является таблицей сканирования DVB-S.</translation>
    </message>
    <message>
        <source>Choose a table from %1 (Debian package dtv-scan-tables) or a file in the same format.</source>
        <translation>Выберите таблицу из %1 (пакет Debian dtv-scan-tables) или файл в том же формате.</translation>
    </message>
    <message>
        <source>There is no satellite to receive the channels.</source>
        <translation>Нет спутника, к которому можно отнести каналы.</translation>
    </message>
    <message>
        <source>Add one with &quot;Add Antenna&quot; or import a scan table first.</source>
        <translation>Сначала добавьте спутник командой «Добавить спутник» или импортируйте таблицу сканирования.</translation>
    </message>
    <message>
        <source>%1 is neither a dvbv5-scan channel file nor a VDR channels.conf.</source>
        <translation>%1 не является ни файлом каналов dvbv5-scan, ни файлом VDR channels.conf.</translation>
    </message>
    <message>
        <source>Choose a channel file that dvbv5-scan wrote or a channels.conf of VDR.</source>
        <translation>Выберите файл каналов, записанный dvbv5-scan, или channels.conf из VDR.</translation>
    </message>
    <message>
        <source>Import Scan Table...</source>
        <translation>Импортировать таблицу сканирования...</translation>
    </message>
    <message>
        <source>Import Channels...</source>
        <translation>Импортировать каналы...</translation>
    </message>
    <message>
        <source>Import Scan Table</source>
        <translation>Импортировать таблицу сканирования</translation>
    </message>
    <message>
        <source>Import Channels</source>
        <translation>Импортировать каналы</translation>
    </message>
    <message>
        <source>New satellite</source>
        <translation>Новый спутник</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>не удаётся открыть: %1</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <translation>не удаётся прочитать файл: %1</translation>
    </message>
    <message>
        <source>is neither an SDX database, a CSV channel list nor a VDR channels.conf</source>
        <translation>не является ни базой данных SDX, ни списком каналов CSV, ни файлом VDR channels.conf</translation>
    </message>
    <message>
        <source>Transponders added: %1</source>
        <translation>Добавлено транспондеров: %1</translation>
    </message>
    <message>
        <source>Transponders already present: %1</source>
        <translation>Уже имеющиеся транспондеры: %1</translation>
    </message>
    <message>
        <source>Transponders skipped as DVB-S2: %1</source>
        <translation>Пропущено транспондеров DVB-S2: %1</translation>
    </message>
    <message>
        <source>Transponders skipped for a FEC the receiver has no code for (3/5, 4/5, 8/9, 9/10): %1</source>
        <translation>Пропущено транспондеров с FEC, для которого у ресивера нет кода (3/5, 4/5, 8/9, 9/10): %1</translation>
    </message>
    <message>
        <source>Transponders skipped for lack of room (the receiver holds 4000): %1</source>
        <translation>Пропущено транспондеров из-за нехватки места (ресивер вмещает 4000): %1</translation>
    </message>
    <message>
        <source>Transponders skipped for a frequency or symbol rate outside the receiver&apos;s range (1-20000 MHz, 2000-45000 kS/s): %1</source>
        <translation>Пропущено транспондеров с частотой или символьной скоростью вне диапазона ресивера (1-20000 MHz, 2000-45000 kS/s): %1</translation>
    </message>
    <message>
        <source>%1 transponder(s) with circular polarisation were stored as L -&gt; HOR and R -&gt; VER.</source>
        <translation>Транспондеры с круговой поляризацией (%1) сохранены как L -&gt; HOR и R -&gt; VER.</translation>
    </message>
    <message>
        <source>Entries of the file that could not be read: %1</source>
        <translation>Записи файла, которые не удалось прочитать: %1</translation>
    </message>
    <message>
        <source>Channels added: %1 TV, %2 radio</source>
        <translation>Добавлено каналов: ТВ — %1, радио — %2</translation>
    </message>
    <message>
        <source>Channels already present: %1</source>
        <translation>Уже имеющиеся каналы: %1</translation>
    </message>
    <message>
        <source>Channels skipped as not DVB-S (DVB-S2, cable, terrestrial): %1</source>
        <translation>Пропущено каналов не DVB-S (DVB-S2, кабельные, эфирные): %1</translation>
    </message>
    <message>
        <source>Channels skipped for a FEC the receiver has no code for: %1</source>
        <translation>Пропущено каналов с FEC, для которого у ресивера нет кода: %1</translation>
    </message>
    <message>
        <source>Channels skipped for a transponder outside the receiver&apos;s range: %1</source>
        <translation>Пропущено каналов с транспондером вне диапазона ресивера: %1</translation>
    </message>
    <message>
        <source>Channels skipped for another satellite that the database does not have: %1</source>
        <translation>Пропущено каналов другого спутника, которого нет в базе данных: %1</translation>
    </message>
    <message>
        <source>Channels skipped for lack of room (the receiver holds 6100): %1</source>
        <translation>Пропущено каналов из-за нехватки места (ресивер вмещает 6100): %1</translation>
    </message>
    <message>
        <source>Lines or sections of the file that could not be read: %1</source>
        <translation>Строки или разделы файла, которые не удалось прочитать: %1</translation>
    </message>
    <message>
        <source>Sending main software ...</source>
        <translation>Передача основного ПО ...</translation>
    </message>
    <message>
        <source>Erasing flash and writing data,please wait ...</source>
        <translation>Стирание флеш-памяти и запись данных, подождите ...</translation>
    </message>
    <message>
        <source>Upgrade successfully!</source>
        <translation>Обновление выполнено успешно!</translation>
    </message>
    <message>
        <source>Downloading the Data ...</source>
        <translation>Передача данных в ресивер ...</translation>
    </message>
    <message>
        <source>End !!!</source>
        <translation>Завершено !!!</translation>
    </message>
    <message>
        <source>Uploading the database header ...</source>
        <translation>Получение заголовка базы данных ...</translation>
    </message>
    <message>
        <source>Uploading Data ... </source>
        <translation>Получение данных ... </translation>
    </message>
    <message>
        <source>Uploading End ... </source>
        <translation>Получение завершено ... </translation>
    </message>
    <message>
        <source>End !!! </source>
        <translation>Завершено !!! </translation>
    </message>
    <message>
        <source>The serial device has gone away, transfer ended!</source>
        <translation>Последовательное устройство отключено, передача прервана!</translation>
    </message>
    <message>
        <source>The receiver stopped answering, transfer ended!</source>
        <translation>Ресивер перестал отвечать, передача прервана!</translation>
    </message>
    <message>
        <source>The receiver&apos;s database is larger than 1 MiB, transfer ended!</source>
        <translation>База данных ресивера больше 1 MiB, передача прервана!</translation>
    </message>
    <message>
        <source>Do you really want to stop?</source>
        <translation>Действительно остановить?</translation>
    </message>
    <message>
        <source>The COM is occupied by other application or other reasons</source>
        <translation>Порт COM занят другим приложением или недоступен по другой причине</translation>
    </message>
    <message>
        <source>GetCommState Error!</source>
        <translation>Ошибка GetCommState!</translation>
    </message>
    <message>
        <source>SetCommState Error!</source>
        <translation>Ошибка SetCommState!</translation>
    </message>
    <message>
        <source>Failed to create event for thread!</source>
        <translation>Не удалось создать событие для потока!</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Сравнить с</translation>
    </message>
    <message>
        <source>The receiver holds exactly the list that was sent.</source>
        <translation>Список в ресивере точно совпадает с переданным.</translation>
    </message>
    <message>
        <source>Are you sure to delete (%1) satellite?</source>
        <translation>Действительно удалить спутник (%1)?</translation>
    </message>
    <message>
        <source>Are you sure to delete this transponder ?
%1</source>
        <translation>Действительно удалить этот транспондер?
%1</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Универсальный</translation>
    </message>
    <message>
        <source>Satellites are full,can&apos;t append the satellite</source>
        <translation>Список спутников заполнен, добавить спутник нельзя</translation>
    </message>
    <message>
        <source>Transponder are full</source>
        <translation>Список транспондеров заполнен</translation>
    </message>
    <message>
        <source>Tp is already exist</source>
        <translation>Такой транспондер уже существует</translation>
    </message>
    <message>
        <source>Out ot range</source>
        <translation>Вне допустимого диапазона</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Добавить транспондер</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Изменить транспондер</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Мотор</translation>
    </message>
    <message>
        <source>%1--Transponder List</source>
        <translation>%1 — список транспондеров</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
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
        <translation>Восток</translation>
    </message>
    <message>
        <source>Weast</source>
        <translation>Запад</translation>
    </message>
    <message>
        <source>All Services</source>
        <translation>Все сервисы</translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation>Спутники</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>Список каналов</translation>
    </message>
    <message>
        <source>FAV List</source>
        <translation>Список FAV</translation>
    </message>
    <message>
        <source>Parental Control</source>
        <translation>Родительский контроль</translation>
    </message>
    <message>
        <source>Other Setting</source>
        <translation>Другие настройки</translation>
    </message>
    <message>
        <source>The confirm password is wrong !</source>
        <translation>Пароль и подтверждение не совпадают!</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Турецкий</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Итальянский</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Арабский</translation>
    </message>
    <message>
        <source>Farsi</source>
        <translation>Фарси</translation>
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
        <translation>Цвет 1</translation>
    </message>
    <message>
        <source>Color2</source>
        <translation>Цвет 2</translation>
    </message>
    <message>
        <source>Color3</source>
        <translation>Цвет 3</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Add Antenna</source>
        <translation>Добавить спутник</translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation>Изменить спутник</translation>
    </message>
    <message>
        <source>Move Antenna</source>
        <translation>Переместить спутник</translation>
    </message>
    <message>
        <source>Swap Antenna</source>
        <translation>Поменять спутники местами</translation>
    </message>
    <message>
        <source>Delete Antenna</source>
        <translation>Удалить спутник</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Удалить транспондер</translation>
    </message>
    <message>
        <source>Modify Transponders</source>
        <translation>Изменить транспондеры</translation>
    </message>
    <message>
        <source>Import Listing Page</source>
        <translation>Импортировать страницу списка</translation>
    </message>
    <message>
        <source>Satellite that receives the transponders:</source>
        <translation>Спутник для транспондеров:</translation>
    </message>
    <message>
        <source>Satellite that receives the channels:</source>
        <translation>Спутник для каналов:</translation>
    </message>
    <message>
        <source>Rename FAV Group</source>
        <translation>Переименовать группу избранного</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Не удаётся прочитать %1: %2.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 — это папка, а не файл.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a device or a pipe, for example).</source>
        <translation>%1 не является обычным файлом (например, это устройство или канал).</translation>
    </message>
    <message>
        <source>%1 %2, the size of the receiver&apos;s flash.</source>
        <translation>%1: %2 (размер флеш-памяти ресивера).</translation>
    </message>
    <message>
        <source>%1 is larger than an SDX file can be (64 bytes of header and 1 MiB of data).</source>
        <translation>%1 больше максимального размера файла SDX (64 байта заголовка и 1 MiB данных).</translation>
    </message>
    <message>
        <source>Not a valid BMP File</source>
        <translation>Некорректный файл BMP</translation>
    </message>
    <message>
        <source>Read Error!</source>
        <translation>Ошибка чтения!</translation>
    </message>
    <message>
        <source>This is a compressed file.</source>
        <translation>Это сжатый файл.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <source>Corrupt palette</source>
        <translation>Повреждена палитра</translation>
    </message>
    <message>
        <source>Memory alloc Failed</source>
        <translation>Ошибка выделения памяти</translation>
    </message>
    <message>
        <source>Read Error</source>
        <translation>Ошибка чтения</translation>
    </message>
    <message>
        <source>Can&apos;t open file for reading :
%1</source>
        <translation>Не удаётся открыть файл для чтения:
%1</translation>
    </message>
    <message>
        <source>Can not load picture file &quot;%1&quot;</source>
        <translation>Не удаётся загрузить файл изображения &quot;%1&quot;</translation>
    </message>
    <message>
        <source>can&apos;t open logo file</source>
        <translation>не удаётся открыть файл логотипа</translation>
    </message>
    <message>
        <source>can&apos;t open dll file &quot;m2venc.dll&quot; for file convertion</source>
        <translation>не удаётся открыть DLL-файл &quot;m2venc.dll&quot; для преобразования файла</translation>
    </message>
    <message>
        <source>can&apos;t load routine from &quot;m2venc.dll&quot; for file convertion</source>
        <translation>не удаётся загрузить функцию из &quot;m2venc.dll&quot; для преобразования файла</translation>
    </message>
    <message>
        <source>can&apos;t create logo bin file &quot;%1&quot;</source>
        <translation>не удаётся создать BIN-файл логотипа &quot;%1&quot;</translation>
    </message>
    <message>
        <source>JPEG :
Can&apos;t open %1
</source>
        <translation>JPEG :
Не удаётся открыть %1
</translation>
    </message>
    <message>
        <source>JpegFile :
Out of memory</source>
        <translation>JpegFile :
Недостаточно памяти</translation>
    </message>
    <message>
        <source>Firmware...</source>
        <translation>Прошивка...</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>Upgrade DRAV V1.021</source>
        <translation>Обновление DRAV V1.021</translation>
    </message>
    <message>
        <source>BoundRate</source>
        <translation>Скорость (бод)</translation>
    </message>
    <message>
        <source>USB Adapter</source>
        <translation>USB-адаптер</translation>
    </message>
    <message>
        <source>Link Status</source>
        <translation>Состояние связи</translation>
    </message>
    <message>
        <source>File Status</source>
        <translation>Состояние файла</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Старт</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>Сто&amp;п</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Checking file,please waiting...</source>
        <translation>Проверка файла, подождите...</translation>
    </message>
    <message>
        <source>Verifing file,please waiting...</source>
        <translation>Сверка файла, подождите...</translation>
    </message>
    <message>
        <source>Not surpported,please select another!</source>
        <translation>Не поддерживается, выберите другой файл!</translation>
    </message>
    <message>
        <source>&amp;About Upgrade...</source>
        <translation>&amp;О программе обновления...</translation>
    </message>
    <message>
        <source>About Upgrade</source>
        <translation>О программе обновления</translation>
    </message>
    <message>
        <source>Upgrade Version 5.00</source>
        <translation>Обновление, версия 5.00</translation>
    </message>
    <message>
        <source>Download Software</source>
        <translation>Передать ПО в ресивер</translation>
    </message>
    <message>
        <source>Download Data</source>
        <translation>Передать данные в ресивер</translation>
    </message>
    <message>
        <source>Upload Data</source>
        <translation>Получить данные из ресивера</translation>
    </message>
    <message>
        <source>Download Start Logo</source>
        <translation>Передать стартовый логотип</translation>
    </message>
    <message>
        <source>Download Radio Logo</source>
        <translation>Передать логотип радио</translation>
    </message>
    <message>
        <source>The receiver sent its database without a name, so there is no file name to save it under.</source>
        <translation>Ресивер передал базу данных без имени, поэтому нет имени файла для её сохранения.</translation>
    </message>
    <message>
        <source>The receiver names its database &quot;%1&quot;, which leaves no file name to save it under (only folders, dots or slashes).</source>
        <translation>Ресивер называет свою базу данных &quot;%1&quot;; из этого не получается имя файла для сохранения (только папки, точки или косые черты).</translation>
    </message>
    <message>
        <source>%1 (the earlier %2 is kept as %3)</source>
        <translation>%1 (прежний файл %2 сохранён как %3)</translation>
    </message>
    <message>
        <source>Unconnect!</source>
        <translation>Нет соединения!</translation>
    </message>
    <message>
        <source>You have opened a correct file!</source>
        <translation>Открыт корректный файл!</translation>
    </message>
    <message>
        <source>Wrong file!</source>
        <translation>Неверный файл!</translation>
    </message>
    <message>
        <source>cannot find comm in HKEY_LOCAL_MACHINE:Hardware\DeviceMap\SerialComm!</source>
        <translation>не найден COM-порт в HKEY_LOCAL_MACHINE:Hardware\DeviceMap\SerialComm!</translation>
    </message>
    <message>
        <source>Open the file failed!</source>
        <translation>Не удалось открыть файл!</translation>
    </message>
    <message>
        <source>Can&apos;t write the file!</source>
        <translation>Не удаётся записать файл!</translation>
    </message>
    <message>
        <source>abort!</source>
        <translation>прервано!</translation>
    </message>
    <message>
        <source>This file is not a software file,please select another!</source>
        <translation>Этот файл не является файлом ПО, выберите другой!</translation>
    </message>
    <message>
        <source>This is wrong file,please select another!</source>
        <translation>Неверный файл, выберите другой!</translation>
    </message>
    <message>
        <source>Please Select a file first!</source>
        <translation>Сначала выберите файл!</translation>
    </message>
</context>
<context>
    <name>TreePrinter</name>
    <message>
        <source>PAGE %1</source>
        <translation>СТРАНИЦА %1</translation>
    </message>
    <message>
        <source>    Satellite Tree</source>
        <translation>    Дерево спутников</translation>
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
        <translation>О программе</translation>
    </message>
    <message>
        <source>Data: 14/06/2006</source>
        <translation>Дата: 14/06/2006</translation>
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
        <translation>Параметры аудио</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Аудио PID</translation>
    </message>
    <message>
        <source>Audio Language</source>
        <translation>Язык аудио</translation>
    </message>
</context>
<context>
    <name>veltrin::BackupListDialog</name>
    <message>
        <source>Restore Backup</source>
        <translation>Восстановить из резервной копии</translation>
    </message>
    <message>
        <source>The lists the receiver held before they were replaced. The one chosen opens as a new, unsaved list; send it to put it back on the receiver.</source>
        <translation>Списки, которые были в ресивере до замены. Выбранный список открывается как новый, несохранённый; передайте его в ресивер, чтобы вернуть его туда.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>Спутники</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Транспондеры</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>ТВ</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Радио</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
</context>
<context>
    <name>veltrin::CChanvelView</name>
    <message>
        <source>Lock</source>
        <translation>Заблокировать</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <source>Mark Scrambled</source>
        <translation>Пометить как кодированные</translation>
    </message>
    <message>
        <source>Mark Free</source>
        <translation>Пометить как открытые</translation>
    </message>
    <message>
        <source>Add to FAV</source>
        <translation>Добавить в избранное</translation>
    </message>
    <message>
        <source>Remove from FAV</source>
        <translation>Удалить из избранного</translation>
    </message>
</context>
<context>
    <name>veltrin::CLeftView</name>
    <message>
        <source>Add Antenna</source>
        <translation>Добавить спутник</translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation>Изменить спутник</translation>
    </message>
    <message>
        <source>Move Antenna</source>
        <translation>Переместить спутник</translation>
    </message>
    <message>
        <source>Swap Antenna</source>
        <translation>Поменять спутники местами</translation>
    </message>
    <message>
        <source>Delete Antenna</source>
        <translation>Удалить спутник</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Добавить транспондер</translation>
    </message>
    <message>
        <source>Modify Transponders</source>
        <translation>Изменить транспондеры</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Изменить транспондер</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Удалить транспондер</translation>
    </message>
    <message>
        <source>Rename FAV Group Name</source>
        <translation>Переименовать группу избранного</translation>
    </message>
</context>
<context>
    <name>veltrin::CMainFrame</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>Созд&amp;ать	Ctrl+N</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Создаёт новый документ
Создать</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Открыть...	Ctrl+O</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Открывает существующий документ
Открыть</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Сохранить	Ctrl+S</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Сохраняет активный документ
Сохранить</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Сохраняет активный документ под новым именем
Сохранить как</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Экспорт...</translation>
    </message>
    <message>
        <source>Write the TV or radio channels as a CSV table or a VDR channels.conf
Export</source>
        <translation>Записывает ТВ- или радиоканалы в таблицу CSV или файл VDR channels.conf
Экспорт</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Печать...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Печатает активный документ
Печать</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Пред&amp;варительный просмотр</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Показывает страницы целиком
Просмотр</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Пара&amp;метры печати...</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Изменяет принтер и параметры печати
Параметры</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Параметры печати</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Завершает работу программы с запросом на сохранение документов
Выход</translation>
    </message>
    <message>
        <source>Receive from Receiver...</source>
        <translation>Получить из ресивера...</translation>
    </message>
    <message>
        <source>Read the receiver&apos;s channel list over the serial cable
Receive</source>
        <translation>Считывает список каналов ресивера по последовательному кабелю
Получить</translation>
    </message>
    <message>
        <source>Send to Receiver...</source>
        <translation>Передать в ресивер...</translation>
    </message>
    <message>
        <source>Send this channel list to the receiver over the serial cable
Send</source>
        <translation>Передаёт этот список каналов в ресивер по последовательному кабелю
Передать</translation>
    </message>
    <message>
        <source>Restore Backup...</source>
        <translation>Восстановить из резервной копии...</translation>
    </message>
    <message>
        <source>Open a list the receiver held before it was replaced
Restore</source>
        <translation>Открывает список, который был в ресивере до замены
Восстановить</translation>
    </message>
    <message>
        <source>Compare With...</source>
        <translation>Сравнить с...</translation>
    </message>
    <message>
        <source>Show what differs between an SDX file and this list
Compare</source>
        <translation>Показывает различия между файлом SDX и этим списком
Сравнить</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Добавить канал</translation>
    </message>
    <message>
        <source>Add a new Channel
Add CH</source>
        <translation>Добавляет новый канал
Добавить</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Изменить канал</translation>
    </message>
    <message>
        <source>Edit a channel
Edit CH</source>
        <translation>Изменяет канал
Изменить</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Удалить канал</translation>
    </message>
    <message>
        <source>Detelte a channel
Del CH</source>
        <translation>Удаляет канал
Удалить</translation>
    </message>
    <message>
        <source>Swap Channel</source>
        <translation>Поменять каналы местами</translation>
    </message>
    <message>
        <source>Swap channel
Swap</source>
        <translation>Меняет каналы местами
Обмен</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Переместить канал</translation>
    </message>
    <message>
        <source>Move channel
Move</source>
        <translation>Перемещает канал
Переместить</translation>
    </message>
    <message>
        <source>A---&gt;Z</source>
        <translation>A---&gt;Z</translation>
    </message>
    <message>
        <source>Sort Channels from A to Z
AZ</source>
        <translation>Сортирует каналы от A до Z
AZ</translation>
    </message>
    <message>
        <source>Z---&gt;A</source>
        <translation>Z---&gt;A</translation>
    </message>
    <message>
        <source>Sort Channels from Z to AZ
ZA</source>
        <translation>Сортирует каналы от Z до A
ZA</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>По транспондеру</translation>
    </message>
    <message>
        <source>Sort Channels by Transponer
Transponder Sort</source>
        <translation>Сортирует каналы по транспондеру
По TP</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>По спутнику</translation>
    </message>
    <message>
        <source>Sort Channels by Satellite
Satellite Sort</source>
        <translation>Сортирует каналы по спутнику
По спутнику</translation>
    </message>
    <message>
        <source>Show Channel info...</source>
        <translation>Показать информацию о канале...</translation>
    </message>
    <message>
        <source>Select the information of channel to show</source>
        <translation>Выбор отображаемой информации о канале</translation>
    </message>
    <message>
        <source>Find Duplicates...</source>
        <translation>Найти дубликаты...</translation>
    </message>
    <message>
        <source>Find channels that are the same service or share a name, and delete the copies
Duplicates</source>
        <translation>Находит каналы одного сервиса или с одинаковым именем и удаляет копии
Дубликаты</translation>
    </message>
    <message>
        <source>&amp;TV Channel</source>
        <translation>&amp;ТВ-каналы</translation>
    </message>
    <message>
        <source>Show the TV channels
TV</source>
        <translation>Показывает телеканалы
ТВ</translation>
    </message>
    <message>
        <source>&amp;Radio Channel</source>
        <translation>&amp;Радиоканалы</translation>
    </message>
    <message>
        <source>Show the Radio channels
Radio</source>
        <translation>Показывает радиоканалы
Радио</translation>
    </message>
    <message>
        <source>&amp;About Chanvel...</source>
        <translation>&amp;О программе Chanvel...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Выводит сведения о программе, номер версии и авторские права
О программе</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>Undo the last change
Undo</source>
        <translation>Отменяет последнее изменение
Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Redo the change undone last
Redo</source>
        <translation>Повторяет последнее отменённое изменение
Повторить</translation>
    </message>
    <message>
        <source>Put the channels in the order of another list, with its favourite groups and locks
Order</source>
        <translation>Упорядочивает каналы как в другом списке, с его группами избранного и блокировками
Порядок</translation>
    </message>
    <message>
        <source>&amp;Find Channel	Ctrl+F</source>
        <translation>&amp;Найти канал	Ctrl+F</translation>
    </message>
    <message>
        <source>Find channels by name, service number or PID
Find</source>
        <translation>Ищет каналы по имени, номеру сервиса или PID
Найти</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Следующая панель</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Предыдущая панель</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>Sort Channel</source>
        <translation>Сортировка каналов</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>%1 of %2 radio channels</source>
        <translation>Радиоканалы: %1 из %2</translation>
    </message>
    <message>
        <source>Channels the list shows, of all channels in the table</source>
        <translation>Сколько каналов показано в списке из всех каналов таблицы</translation>
    </message>
    <message>
        <source>%1 of %2 TV channels</source>
        <translation>Телеканалы: %1 из %2</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Отменить: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Повторить: %1</translation>
    </message>
</context>
<context>
    <name>veltrin::ChannelFindBox</name>
    <message>
        <source>Find: part of a name, a service number or a PID (Ctrl+F)</source>
        <translation>Поиск: часть имени, номер сервиса или PID (Ctrl+F)</translation>
    </message>
    <message>
        <source>Shows only the channels whose name holds this text, or whose service number or PID is this number. Escape clears it.</source>
        <translation>Показывает только каналы, имя которых содержит этот текст или номер сервиса либо PID которых равен этому числу. Esc очищает поле.</translation>
    </message>
</context>
<context>
    <name>veltrin::ChannelParamsDialog</name>
    <message>
        <source>Channel Parameters</source>
        <translation>Параметры канала</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Аудио PID</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation>Кодированный</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Заблокирован</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Стерео</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Левый</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Правый</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Видео PID</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Имя спутника</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Транспондер</translation>
    </message>
</context>
<context>
    <name>veltrin::CharsetMenu</name>
    <message>
        <source>Character set of names</source>
        <translation>Кодировка имён</translation>
    </message>
    <message>
        <source>Read and write the names of satellites, channels and groups in %1</source>
        <translation>Имена спутников, каналов и групп читаются и записываются в кодировке %1</translation>
    </message>
</context>
<context>
    <name>veltrin::ComparisonDialog</name>
    <message>
        <source>Send to Receiver</source>
        <translation>Передать в ресивер</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Сравнить с</translation>
    </message>
    <message>
        <source>Send this list to the receiver?</source>
        <translation>Передать этот список в ресивер?</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Передать</translation>
    </message>
</context>
<context>
    <name>veltrin::FavGroupNameDialog</name>
    <message>
        <source>Rename FAV group name</source>
        <translation>Переименовать группу избранного</translation>
    </message>
    <message>
        <source>FAV Group Name</source>
        <translation>Имя группы FAV</translation>
    </message>
</context>
<context>
    <name>veltrin::FindDuplicatesDialog</name>
    <message>
        <source>1 group</source>
        <translation>1 группа</translation>
    </message>
    <message>
        <source>%1 groups</source>
        <translation>Групп: %1</translation>
    </message>
    <message>
        <source>Find Duplicates - Radio Channels</source>
        <translation>Поиск дубликатов - радиоканалы</translation>
    </message>
    <message>
        <source>Find Duplicates - TV Channels</source>
        <translation>Поиск дубликатов - телеканалы</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Спутник</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Транспондер</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Видео PID</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Аудио PID</translation>
    </message>
    <message>
        <source>Favourite groups</source>
        <translation>Группы избранного</translation>
    </message>
    <message>
        <source>Same service (%1)</source>
        <translation>Тот же сервис (%1)</translation>
    </message>
    <message>
        <source>Same name, different service (%1)</source>
        <translation>То же имя, другой сервис (%1)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>%1 (%2 channels)</source>
        <translation>%1 (каналов: %2)</translation>
    </message>
    <message>
        <source>1 channel ticked</source>
        <translation>Отмечен 1 канал</translation>
    </message>
    <message>
        <source>%1 channels ticked</source>
        <translation>Отмечено каналов: %1</translation>
    </message>
    <message>
        <source>Ticked channels are deleted. Each channel of a same-service group but the first starts ticked; channels that only share a name start unticked.</source>
        <translation>Отмеченные каналы удаляются. В группе с одним и тем же сервисом отмечены все каналы, кроме первого; каналы, у которых совпадает только имя, не отмечены.</translation>
    </message>
</context>
<context>
    <name>veltrin::LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Язык системы</translation>
    </message>
    <message>
        <source>Show the windows in the language of the system</source>
        <translation>Показывать окна на языке системы</translation>
    </message>
    <message>
        <source>Show the windows in %1</source>
        <translation>Показывать окна на языке: %1</translation>
    </message>
</context>
<context>
    <name>veltrin::ModifiedTpWindow</name>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>veltrin::MoveRowDialog</name>
    <message>
        <source>Move</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Откуда</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Куда</translation>
    </message>
</context>
<context>
    <name>veltrin::OtherSettingWindow</name>
    <message>
        <source>Other Setting</source>
        <translation>Другие настройки</translation>
    </message>
    <message>
        <source>Menu Language</source>
        <translation>Язык меню</translation>
    </message>
    <message>
        <source>Audio Language</source>
        <translation>Язык аудио</translation>
    </message>
    <message>
        <source>RF Channel</source>
        <translation>ВЧ-канал</translation>
    </message>
    <message>
        <source>RF System</source>
        <translation>ВЧ-система</translation>
    </message>
    <message>
        <source>TV System</source>
        <translation>ТВ-система</translation>
    </message>
    <message>
        <source>TV Screen Format</source>
        <translation>Формат экрана</translation>
    </message>
    <message>
        <source>Menu Color</source>
        <translation>Цвет меню</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Прозрачность</translation>
    </message>
    <message>
        <source>Time Offset</source>
        <translation>Часовой пояс</translation>
    </message>
    <message>
        <source>Need Help</source>
        <translation>Показывать справку</translation>
    </message>
</context>
<context>
    <name>veltrin::ParentalControlWindow</name>
    <message>
        <source>Parental Control</source>
        <translation>Родительский контроль</translation>
    </message>
    <message>
        <source>Password Lock</source>
        <translation>Блокировка паролем</translation>
    </message>
    <message>
        <source>Channel Lock</source>
        <translation>Блокировка каналов</translation>
    </message>
    <message>
        <source>Installation Lock</source>
        <translation>Блокировка установки</translation>
    </message>
    <message>
        <source>System Lock</source>
        <translation>Блокировка системы</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Изменить пароль</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Новый пароль</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Подтвердить пароль</translation>
    </message>
</context>
<context>
    <name>veltrin::PrintPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Пе&amp;чать...</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>&amp;Следующая страница</translation>
    </message>
    <message>
        <source>Pre&amp;v Page</source>
        <translation>&amp;Предыдущая страница</translation>
    </message>
    <message>
        <source>&amp;One Page</source>
        <translation>&amp;Одна страница</translation>
    </message>
    <message>
        <source>&amp;Two Pages</source>
        <translation>&amp;Две страницы</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>У&amp;величить</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>У&amp;меньшить</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>No page</source>
        <translation>Нет страниц</translation>
    </message>
    <message>
        <source>Pages %1-%2 of %3</source>
        <translation>Страницы %1-%2 из %3</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Страница %1 из %2</translation>
    </message>
</context>
<context>
    <name>veltrin::ReceiverDialog</name>
    <message>
        <source>Send to Receiver</source>
        <translation>Передать в ресивер</translation>
    </message>
    <message>
        <source>Receive from Receiver</source>
        <translation>Получить из ресивера</translation>
    </message>
    <message>
        <source>Send this list to the receiver over the serial cable.</source>
        <translation>Этот список будет передан в ресивер по последовательному кабелю.</translation>
    </message>
    <message>
        <source>Read the receiver&apos;s channel list over the serial cable.
A copy of it is kept as a backup.</source>
        <translation>Список каналов ресивера будет считан по последовательному кабелю.
Его копия сохраняется как резервная.</translation>
    </message>
    <message>
        <source>The serial port of the cable; a device path may be typed</source>
        <translation>Последовательный порт кабеля; можно ввести путь к устройству</translation>
    </message>
    <message>
        <source>USB Adapter</source>
        <translation>USB-адаптер</translation>
    </message>
    <message>
        <source>First read the receiver&apos;s list, keep it as a backup and show what will change</source>
        <translation>Сначала считать список ресивера, сохранить его резервную копию и показать, что изменится</translation>
    </message>
    <message>
        <source>Afterwards read the list back and check it</source>
        <translation>После передачи считать список обратно и проверить его</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Передать</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Получить</translation>
    </message>
</context>
<context>
    <name>veltrin::RecentFileMenu</name>
    <message>
        <source>Recent File</source>
        <translation>Последние файлы</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Открывает этот документ</translation>
    </message>
</context>
<context>
    <name>veltrin::SatelliteParamsDialog</name>
    <message>
        <source>Satellite Parameters</source>
        <translation>Параметры спутника</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Имя спутника</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Транспондер</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>Тип LNB</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Мотор</translation>
    </message>
    <message>
        <source>Satellite Angle</source>
        <translation>Орбитальная позиция</translation>
    </message>
    <message>
        <source>Satellite direction</source>
        <translation>Направление</translation>
    </message>
</context>
<context>
    <name>veltrin::ShowInfoDialog</name>
    <message>
        <source>LOCK</source>
        <translation>БЛОК</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Видео PID</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Аудио PID</translation>
    </message>
    <message>
        <source>Tele PID</source>
        <translation>TXT PID</translation>
    </message>
    <message>
        <source>Show Channel information</source>
        <translation>Показать информацию о канале</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
</context>
<context>
    <name>veltrin::TransferProgressDialog</name>
    <message>
        <source>Opening the serial port ...</source>
        <translation>Открытие последовательного порта ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>veltrin::TransponderParamsDialog</name>
    <message>
        <source>Transponder Parameters</source>
        <translation>Параметры транспондера</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Polarisation</source>
        <translation>Поляризация</translation>
    </message>
    <message>
        <source>Symbol rate</source>
        <translation>Символьная скорость</translation>
    </message>
</context>
</TS>
