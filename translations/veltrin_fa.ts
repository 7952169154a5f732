<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa_IR">
<context>
    <name>ChannelListPrinter</name>
    <message>
        <source>PAGE %1</source>
        <translation>صفحه %1</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>فهرست کانال‌ها</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Channels</source>
        <translation>کانال‌ها</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>رادیو</translation>
    </message>
    <message>
        <source>TV and radio</source>
        <translation>تلویزیون و رادیو</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>قالب</translation>
    </message>
    <message>
        <source>CSV for spreadsheets (.csv)</source>
        <translation>CSV برای صفحه‌گسترده‌ها (.csv)</translation>
    </message>
    <message>
        <source>VDR channels.conf (.conf)</source>
        <translation>فایل channels.conf برای VDR (.conf)</translation>
    </message>
</context>
<context>
    <name>OrderLikeAnotherList</name>
    <message>
        <source>TV</source>
        <translation>تلویزیون</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>رادیو</translation>
    </message>
    <message>
        <source>TV and radio</source>
        <translation>تلویزیون و رادیو</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>کانال‌ها</translation>
    </message>
    <message>
        <source>Keep at the end</source>
        <translation>ماندن در انتها</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Channels not in the list</source>
        <translation>کانال‌هایی که در فهرست نیستند</translation>
    </message>
    <message>
        <source>Copy favourite groups</source>
        <translation>کپی گروه‌های علاقه‌مندی</translation>
    </message>
    <message>
        <source>Copy locks</source>
        <translation>کپی قفل‌ها</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>اعمال</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
</context>
<context>
    <name>PrintRunner</name>
    <message>
        <source>the file was cut short while it was written (is the disk full or a size limit set?)</source>
        <translation>فایل هنگام نوشتن ناقص ماند (آیا دیسک پر است یا محدودیت اندازه تعیین شده است؟)</translation>
    </message>
    <message>
        <source>the pages could not be printed</source>
        <translation>صفحه‌ها چاپ نشدند</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>صفحه‌ها ترسیم نشدند</translation>
    </message>
    <message>
        <source>The PDF file %1 was not written: %2.</source>
        <translation>فایل PDF %1 نوشته نشد: %2.</translation>
    </message>
    <message>
        <source>An earlier file of that name is unchanged. Free some space or choose another folder, then print again.</source>
        <translation>فایل قبلی با همین نام تغییری نکرده است. مقداری فضا آزاد کنید یا پوشه دیگری انتخاب کنید، سپس دوباره چاپ کنید.</translation>
    </message>
    <message>
        <source>Printing failed: %1.</source>
        <translation>چاپ ناموفق بود: %1.</translation>
    </message>
    <message>
        <source>Check the printer, then print again.</source>
        <translation>چاپگر را بررسی کنید، سپس دوباره چاپ کنید.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>ReceiverCommands</name>
    <message>
        <source>
What the receiver held before is kept in %1.</source>
        <translation>
آنچه پیش‌تر در گیرنده بود در %1 نگه داشته شده است.</translation>
    </message>
    <message>
        <source>The receiver&apos;s list could not be read: %1</source>
        <translation>فهرست گیرنده خوانده نشد: %1</translation>
    </message>
    <message>
        <source>The received list will replace %1. Save your changes to %1 first?</source>
        <translation>فهرست دریافت‌شده جایگزین %1 می‌شود. آیا ابتدا تغییرات خود در %1 را ذخیره می‌کنید؟</translation>
    </message>
    <message>
        <source>Receive from Receiver</source>
        <translation>دریافت از گیرنده</translation>
    </message>
    <message>
        <source>The receiver&apos;s list was received, but no backup of it could be kept: %1
Save the list to keep it.</source>
        <translation>فهرست گیرنده دریافت شد، اما نسخه پشتیبانی از آن نگه داشته نشد: %1
برای نگه داشتن آن، فهرست را ذخیره کنید.</translation>
    </message>
    <message>
        <source>Untitled (received from the receiver)</source>
        <translation>بی‌نام (دریافت‌شده از گیرنده)</translation>
    </message>
    <message>
        <source>The received list was not opened; it is kept in %1.</source>
        <translation>فهرست دریافت‌شده باز نشد؛ در %1 نگه داشته شده است.</translation>
    </message>
    <message>
        <source>The received list is not a correct SDX database.</source>
        <translation>فهرست دریافت‌شده یک پایگاه داده SDX معتبر نیست.</translation>
    </message>
    <message>
        <source>An empty list cannot be sent to the receiver: add satellites or channels first.</source>
        <translation>فهرست خالی را نمی‌توان به گیرنده ارسال کرد: ابتدا ماهواره یا کانال اضافه کنید.</translation>
    </message>
    <message>
        <source>This list is larger than the receiver&apos;s 1 MiB buffer and cannot be sent: delete some channels first.</source>
        <translation>این فهرست از بافر 1 MiB گیرنده بزرگ‌تر است و ارسال نمی‌شود: ابتدا چند کانال را حذف کنید.</translation>
    </message>
    <message>
        <source>Send to Receiver: reading the receiver&apos;s list</source>
        <translation>ارسال به گیرنده: در حال خواندن فهرست گیرنده</translation>
    </message>
    <message>
        <source>Nothing was sent, because the receiver&apos;s list could not be kept as a backup: %1</source>
        <translation>چیزی ارسال نشد، زیرا فهرست گیرنده به‌عنوان نسخه پشتیبان نگه داشته نشد: %1</translation>
    </message>
    <message>
        <source>The receiver&apos;s list is not a correct SDX database, so it cannot be compared; it is kept in %1.
Send this list anyway?</source>
        <translation>فهرست گیرنده یک پایگاه داده SDX معتبر نیست، بنابراین مقایسه نمی‌شود؛ در %1 نگه داشته شده است.
آیا این فهرست با این حال ارسال شود؟</translation>
    </message>
    <message>
        <source>What will change on the receiver</source>
        <translation>آنچه در گیرنده تغییر می‌کند</translation>
    </message>
    <message>
        <source>Send to Receiver</source>
        <translation>ارسال به گیرنده</translation>
    </message>
    <message>
        <source>Sending was stopped: the receiver may now hold an incomplete list.</source>
        <translation>ارسال متوقف شد: ممکن است اکنون فهرستی ناقص در گیرنده باشد.</translation>
    </message>
    <message>
        <source>The list could not be sent to the receiver: %1</source>
        <translation>فهرست به گیرنده ارسال نشد: %1</translation>
    </message>
    <message>
        <source>The list was sent to the receiver.</source>
        <translation>فهرست به گیرنده ارسال شد.</translation>
    </message>
    <message>
        <source>Send to Receiver: reading the list back</source>
        <translation>ارسال به گیرنده: در حال خواندن دوباره فهرست</translation>
    </message>
    <message>
        <source>The list was sent, but it could not be read back to check it: %1</source>
        <translation>فهرست ارسال شد، اما برای بررسی دوباره خوانده نشد: %1</translation>
    </message>
    <message>
        <source>The receiver does not hold the list that was sent: %1. Send it again.</source>
        <translation>فهرستی که ارسال شد در گیرنده نیست: %1. آن را دوباره ارسال کنید.</translation>
    </message>
    <message>
        <source>No backup of a receiver&apos;s list has been kept yet. Receive from Receiver and Send to Receiver keep them in %1.</source>
        <translation>هنوز هیچ نسخه پشتیبانی از فهرست گیرنده نگه داشته نشده است. «دریافت از گیرنده» و «ارسال به گیرنده» نسخه‌های پشتیبان را در %1 نگه می‌دارند.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read: %2.</source>
        <translation>نسخه پشتیبان %1 خوانده نمی‌شود: %2.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read: it %2.</source>
        <translation>نسخه پشتیبان %1 خوانده نمی‌شود: %2.</translation>
    </message>
    <message>
        <source>Untitled (backup of the receiver&apos;s list of %1)</source>
        <translation>بی‌نام (نسخه پشتیبان فهرست گیرنده مورخ %1)</translation>
    </message>
    <message>
        <source>Changes from %1 to this list</source>
        <translation>تغییرات از %1 به این فهرست</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>SDX Files</source>
        <translation>فایل‌های SDX</translation>
    </message>
    <message>
        <source>Bin Files</source>
        <translation>فایل‌های Bin</translation>
    </message>
    <message>
        <source>Channel Lists</source>
        <translation>فهرست‌های کانال</translation>
    </message>
    <message>
        <source>VDR channels.conf</source>
        <translation>VDR channels.conf</translation>
    </message>
    <message>
        <source>CSV Files</source>
        <translation>فایل‌های CSV</translation>
    </message>
    <message>
        <source>HTM Files</source>
        <translation>فایل‌های HTM</translation>
    </message>
    <message>
        <source>VDR Channel Lists</source>
        <translation>فهرست‌های کانال VDR</translation>
    </message>
    <message>
        <source>JPG Files</source>
        <translation>فایل‌های JPG</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>همه فایل‌ها</translation>
    </message>
    <message>
        <source>The %1 translation is missing from %2, so the windows stay in English. Reinstall the program to get it back.</source>
        <translation>ترجمه %1 در %2 نیست، بنابراین پنجره‌ها به زبان انگلیسی می‌مانند. برای بازگرداندن آن، برنامه را دوباره نصب کنید.</translation>
    </message>
    <message>
        <source>%1 was changed by another program.
Reload it?</source>
        <translation>%1 توسط برنامه دیگری تغییر کرده است.
آیا دوباره بارگذاری شود؟</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Save will ask before replacing it.</source>
        <translation>%1 توسط برنامه دیگری تغییر کرده است. «ذخیره» پیش از جایگزین کردن آن از شما می‌پرسد.</translation>
    </message>
    <message>
        <source>Unsaved changes to %1 from %2 were recovered. Open them?</source>
        <translation>تغییرات ذخیره‌نشده %1 از %2 بازیابی شد. آیا باز شوند؟</translation>
    </message>
    <message>
        <source>Keep the recovered changes to %1 for later?
No deletes them.</source>
        <translation>آیا تغییرات بازیابی‌شده %1 برای بعد نگه داشته شوند؟
«خیر» آن‌ها را حذف می‌کند.</translation>
    </message>
    <message>
        <source>The recovered changes to %1 cannot be read (%2).
The copy is kept in %3; remove it there when it is no longer needed.</source>
        <translation>تغییرات بازیابی‌شده %1 خوانده نمی‌شود (%2).
نسخه در %3 نگه داشته شده است؛ هر وقت دیگر لازم نبود، آن را از آنجا حذف کنید.</translation>
    </message>
    <message>
        <source>its description is damaged</source>
        <translation>شرح آن آسیب دیده است</translation>
    </message>
    <message>
        <source>it is not a correct SDX file</source>
        <translation>یک فایل SDX معتبر نیست</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>یک پوشه است</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>فایل معمولی نیست</translation>
    </message>
    <message>
        <source>is larger than %1</source>
        <translation>بزرگ‌تر از %1 است</translation>
    </message>
    <message>
        <source>is larger than the largest SDX file (%1 bytes: the %2-byte header and at most %3 of compressed data)</source>
        <translation>بزرگ‌تر از بزرگ‌ترین فایل SDX است (%1 بایت: سرآیند %2 بایتی و حداکثر %3 داده فشرده)</translation>
    </message>
    <message>
        <source>Permission denied: %1</source>
        <translation>دسترسی رد شد: %1</translation>
    </message>
    <message>
        <source>Permission denied: %1 (owner %2, group %3, mode %4)</source>
        <translation>دسترسی رد شد: %1 (مالک %2، گروه %3، حالت %4)</translation>
    </message>
    <message>
        <source>Permission denied: %1 may be used by the members of the group &quot;%2&quot;.
You are a member, but this session began before you were added: log out and log in again.</source>
        <translation>دسترسی رد شد: %1 فقط برای اعضای گروه «%2» قابل استفاده است.
شما عضو این گروه هستید، اما این نشست پیش از افزوده شدن شما آغاز شده است: از حساب کاربری خارج شوید و دوباره وارد شوید.</translation>
    </message>
    <message>
        <source>Permission denied: %1 may be used by the members of the group &quot;%2&quot;.
Add yourself to it with &quot;sudo usermod -aG %2 $USER&quot;, then log out and log in again.</source>
        <translation>دسترسی رد شد: %1 فقط برای اعضای گروه «%2» قابل استفاده است.
با دستور &quot;sudo usermod -aG %2 $USER&quot; خود را به این گروه اضافه کنید، سپس از حساب کاربری خارج شوید و دوباره وارد شوید.</translation>
    </message>
    <message>
        <source>ModemManager opens USB serial adapters to look for modems. Stop it with &quot;sudo systemctl stop ModemManager&quot;, or remove it if you have no modem.</source>
        <translation>ModemManager مبدل‌های سریال USB را برای یافتن مودم باز می‌کند. آن را با &quot;sudo systemctl stop ModemManager&quot; متوقف کنید، یا اگر مودم ندارید آن را حذف کنید.</translation>
    </message>
    <message>
        <source>brltty takes USB serial adapters for Braille displays. Remove it with &quot;sudo apt remove brltty&quot; if you do not use a Braille display.</source>
        <translation>brltty مبدل‌های سریال USB را برای نمایشگرهای بریل در اختیار می‌گیرد. اگر از نمایشگر بریل استفاده نمی‌کنید، آن را با &quot;sudo apt remove brltty&quot; حذف کنید.</translation>
    </message>
    <message>
        <source>The device is in use by a process of another user, which this program may not look at.</source>
        <translation>دستگاه در حال استفاده توسط فرایندی از کاربر دیگری است که این برنامه اجازه بررسی آن را ندارد.</translation>
    </message>
    <message>
        <source>The device is in use by another program.</source>
        <translation>دستگاه در حال استفاده توسط برنامه دیگری است.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> و </translation>
    </message>
    <message>
        <source>The device is in use by process %1.</source>
        <translation>دستگاه در حال استفاده توسط فرایند %1 است.</translation>
    </message>
    <message>
        <source>The device is in use by processes %1.</source>
        <translation>دستگاه در حال استفاده توسط فرایندهای %1 است.</translation>
    </message>
    <message>
        <source>No such device: %1</source>
        <translation>چنین دستگاهی وجود ندارد: %1</translation>
    </message>
    <message>
        <source>Not a serial device: %1 (%2)</source>
        <translation>دستگاه سریال نیست: %1 (%2)</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: %2.</source>
        <translation>پوشه %1 ساخته نمی‌شود: %2.</translation>
    </message>
    <message>
        <source>No file can be written in %1: %2.</source>
        <translation>هیچ فایلی در %1 نوشته نمی‌شود: %2.</translation>
    </message>
    <message>
        <source>The copy could not be written in %1: %2.</source>
        <translation>نسخه در %1 نوشته نشد: %2.</translation>
    </message>
    <message>
        <source>The copy could not be named %1: %2.</source>
        <translation>نام نسخه را نمی‌توان %1 گذاشت: %2.</translation>
    </message>
    <message>
        <source>Too many copies of the same second in %1.</source>
        <translation>تعداد نسخه‌های مربوط به یک ثانیه در %1 بیش از حد است.</translation>
    </message>
    <message>
        <source>data block %1</source>
        <translation>بلوک داده %1</translation>
    </message>
    <message>
        <source>header %1</source>
        <translation>سرآیند %1</translation>
    </message>
    <message>
        <source>Add to FAV%1</source>
        <translation>افزودن به FAV%1</translation>
    </message>
    <message>
        <source>Remove from FAV%1</source>
        <translation>حذف از FAV%1</translation>
    </message>
    <message>
        <source>Favor are full,can not store more favor</source>
        <translation>علاقه‌مندی‌ها پر است، امکان ذخیره بیشتر نیست</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>ردیف</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>قفل</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Video PID</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Audio PID</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>بدون قفل</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>No duplicate channels among the TV channels.</source>
        <translation>در میان کانال‌های تلویزیونی کانال تکراری وجود ندارد.</translation>
    </message>
    <message>
        <source>No duplicate channels among the radio channels.</source>
        <translation>در میان کانال‌های رادیویی کانال تکراری وجود ندارد.</translation>
    </message>
    <message>
        <source>Channels are full,can&apos;t append</source>
        <translation>فهرست کانال‌ها پر است، امکان افزودن نیست</translation>
    </message>
    <message>
        <source>Infomation</source>
        <translation>اطلاعات</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>افزودن کانال</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>ویرایش کانال</translation>
    </message>
    <message>
        <source>Are you sure to delete channel ?</source>
        <translation>آیا از حذف کانال مطمئن هستید؟</translation>
    </message>
    <message>
        <source>Delete Channels</source>
        <translation>حذف کانال‌ها</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>خارج از محدوده</translation>
    </message>
    <message>
        <source>Swap Channel</source>
        <translation>تعویض جای کانال</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>جابه‌جایی کانال</translation>
    </message>
    <message>
        <source>Sort Channels</source>
        <translation>مرتب‌سازی کانال‌ها</translation>
    </message>
    <message>
        <source>Sort Channels by Transponder</source>
        <translation>مرتب‌سازی کانال‌ها بر اساس ترانسپوندر</translation>
    </message>
    <message>
        <source>Sort Channels by Satellite</source>
        <translation>مرتب‌سازی کانال‌ها بر اساس ماهواره</translation>
    </message>
    <message>
        <source>Lock Channels</source>
        <translation>قفل کردن کانال‌ها</translation>
    </message>
    <message>
        <source>Unlock Channels</source>
        <translation>باز کردن قفل کانال‌ها</translation>
    </message>
    <message>
        <source>Mark Channels Scrambled</source>
        <translation>علامت‌گذاری کانال‌ها به‌عنوان کدشده</translation>
    </message>
    <message>
        <source>Mark Channels Free</source>
        <translation>علامت‌گذاری کانال‌ها به‌عنوان آزاد</translation>
    </message>
    <message>
        <source>Move Channels</source>
        <translation>جابه‌جایی کانال‌ها</translation>
    </message>
    <message>
        <source>Delete Duplicates</source>
        <translation>حذف موارد تکراری</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>پیش‌فرض</translation>
    </message>
    <message>
        <source>Audio Languages are full</source>
        <translation>فهرست زبان‌های صدا پر است</translation>
    </message>
    <message>
        <source>Please select item first</source>
        <translation>لطفاً ابتدا یک مورد را انتخاب کنید</translation>
    </message>
    <message>
        <source>Do not find the transponder</source>
        <translation>ترانسپوندر یافت نشد</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطا</translation>
    </message>
    <message>
        <source>tpId %1 (none)</source>
        <translation>tpId %1 (ناموجود)</translation>
    </message>
    <message>
        <source>Choose an SDX database, a VDR channels.conf or a CSV file as Export writes them.</source>
        <translation>یک پایگاه داده SDX، یک فایل channels.conf مربوط به VDR یا یک فایل CSV، به همان شکلی که «صدور» آن‌ها را می‌نویسد، انتخاب کنید.</translation>
    </message>
    <message>
        <source>Matched by service: %1</source>
        <translation>منطبق بر اساس سرویس: %1</translation>
    </message>
    <message>
        <source>Matched by name: %1</source>
        <translation>منطبق بر اساس نام: %1</translation>
    </message>
    <message>
        <source>Ambiguous names (left out): %1</source>
        <translation>نام‌های مبهم (کنار گذاشته‌شده): %1</translation>
    </message>
    <message>
        <source>Reference entries not found: %1</source>
        <translation>ورودی‌های مرجع که یافت نشدند: %1</translation>
    </message>
    <message>
        <source>Channels not in the reference: %1 (to be deleted)</source>
        <translation>کانال‌هایی که در مرجع نیستند: %1 (حذف می‌شوند)</translation>
    </message>
    <message>
        <source>Channels not in the reference: %1 (kept at the end)</source>
        <translation>کانال‌هایی که در مرجع نیستند: %1 (در انتها می‌مانند)</translation>
    </message>
    <message>
        <source>Favourite groups this list does not have (not created): %1</source>
        <translation>گروه‌های علاقه‌مندی که این فهرست ندارد (ایجاد نمی‌شوند): %1</translation>
    </message>
    <message>
        <source>Order Like Another List...</source>
        <translation>ترتیب مانند فهرست دیگر...</translation>
    </message>
    <message>
        <source>Order Like Another List</source>
        <translation>ترتیب مانند فهرست دیگر</translation>
    </message>
    <message>
        <source>Channel Lists (*.sdx *.conf *.csv)|*.sdx;*.conf;*.csv|SDX Files (*.sdx)|*.sdx|VDR channels.conf (*.conf)|*.conf|CSV Files (*.csv)|*.csv|All Files (*.*)|*.*||</source>
        <translation>فهرست‌های کانال (*.sdx *.conf *.csv)|*.sdx;*.conf;*.csv|فایل‌های SDX (*.sdx)|*.sdx|VDR channels.conf (*.conf)|*.conf|فایل‌های CSV (*.csv)|*.csv|همه فایل‌ها (*.*)|*.*||</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 از قبل وجود دارد.
آیا می‌خواهید آن را جایگزین کنید؟</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened.
Replace it with this list?</source>
        <translation>%1 پس از باز شدن، توسط برنامه دیگری تغییر کرده است.
آیا با این فهرست جایگزین شود؟</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>فایل جدید</translation>
    </message>
    <message>
        <source>Can not save file!</source>
        <translation>فایل ذخیره نشد!</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>انتخاب فایل</translation>
    </message>
    <message>
        <source>This file is not a correct file,please select another!</source>
        <translation>این فایل معتبر نیست، لطفاً فایل دیگری انتخاب کنید!</translation>
    </message>
    <message>
        <source>Can&apos;t not save the file
</source>
        <translation>فایل ذخیره نشد
</translation>
    </message>
    <message>
        <source>The change cannot be undone: its saved state is damaged.</source>
        <translation>این تغییر قابل واگرد نیست: وضعیت ذخیره‌شده آن آسیب دیده است.</translation>
    </message>
    <message>
        <source>The change cannot be done again: its saved state is damaged.</source>
        <translation>این تغییر قابل انجام دوباره نیست: وضعیت ذخیره‌شده آن آسیب دیده است.</translation>
    </message>
    <message>
        <source>Do you want to save changed data ?</source>
        <translation>آیا می‌خواهید داده‌های تغییریافته ذخیره شوند؟</translation>
    </message>
    <message>
        <source>SDX Files (*.sdx)|*.sdx|All Files (*.*)|*.*||</source>
        <translation>فایل‌های SDX (*.sdx)|*.sdx|همه فایل‌ها (*.*)|*.*||</translation>
    </message>
    <message>
        <source>SDX Files (*.sdx)|*.sdx|Bin Files (*.bin)|*.bin|All Files (*.*)|*.*||</source>
        <translation>فایل‌های SDX (*.sdx)|*.sdx|فایل‌های Bin (*.bin)|*.bin|همه فایل‌ها (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>ذخیره با نام...</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(بدون نام)</translation>
    </message>
    <message>
        <source>%1 (transponder %2, service %3)</source>
        <translation>%1 (ترانسپوندر %2، سرویس %3)</translation>
    </message>
    <message>
        <source>Transponder %1</source>
        <translation>ترانسپوندر %1</translation>
    </message>
    <message>
        <source>Transponder %1: %2 MHz, %3 kS/s</source>
        <translation>ترانسپوندر %1: %2 MHz، %3 kS/s</translation>
    </message>
    <message>
        <source>TV channels: %1</source>
        <translation>کانال‌های تلویزیونی: %1</translation>
    </message>
    <message>
        <source>TV channels added (%1)</source>
        <translation>کانال‌های تلویزیونی افزوده‌شده (%1)</translation>
    </message>
    <message>
        <source>TV channels removed (%1)</source>
        <translation>کانال‌های تلویزیونی حذف‌شده (%1)</translation>
    </message>
    <message>
        <source>TV channels changed (%1)</source>
        <translation>کانال‌های تلویزیونی تغییریافته (%1)</translation>
    </message>
    <message>
        <source>TV channels moved (%1)</source>
        <translation>کانال‌های تلویزیونی جابه‌جاشده (%1)</translation>
    </message>
    <message>
        <source>Radio channels: %1</source>
        <translation>کانال‌های رادیویی: %1</translation>
    </message>
    <message>
        <source>Radio channels added (%1)</source>
        <translation>کانال‌های رادیویی افزوده‌شده (%1)</translation>
    </message>
    <message>
        <source>Radio channels removed (%1)</source>
        <translation>کانال‌های رادیویی حذف‌شده (%1)</translation>
    </message>
    <message>
        <source>Radio channels changed (%1)</source>
        <translation>کانال‌های رادیویی تغییریافته (%1)</translation>
    </message>
    <message>
        <source>Radio channels moved (%1)</source>
        <translation>کانال‌های رادیویی جابه‌جاشده (%1)</translation>
    </message>
    <message>
        <source>Transponders: %1</source>
        <translation>ترانسپوندرها: %1</translation>
    </message>
    <message>
        <source>Transponders added (%1)</source>
        <translation>ترانسپوندرهای افزوده‌شده (%1)</translation>
    </message>
    <message>
        <source>Transponders removed (%1)</source>
        <translation>ترانسپوندرهای حذف‌شده (%1)</translation>
    </message>
    <message>
        <source>Transponders changed (%1)</source>
        <translation>ترانسپوندرهای تغییریافته (%1)</translation>
    </message>
    <message>
        <source>Satellites: %1</source>
        <translation>ماهواره‌ها: %1</translation>
    </message>
    <message>
        <source>Satellites added (%1)</source>
        <translation>ماهواره‌های افزوده‌شده (%1)</translation>
    </message>
    <message>
        <source>Satellites removed (%1)</source>
        <translation>ماهواره‌های حذف‌شده (%1)</translation>
    </message>
    <message>
        <source>Satellites changed (%1)</source>
        <translation>ماهواره‌های تغییریافته (%1)</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>%1 افزوده شد</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>%1 حذف شد</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <translation>%1 تغییر کرد</translation>
    </message>
    <message>
        <source>%1 moved</source>
        <translation>%1 جابه‌جا شد</translation>
    </message>
    <message>
        <source>Receiver settings: changed</source>
        <translation>تنظیمات گیرنده: تغییر کرده</translation>
    </message>
    <message>
        <source>Receiver settings changed</source>
        <translation>تنظیمات گیرنده تغییر کرده است</translation>
    </message>
    <message>
        <source>The menu, language, lock, PIN, favourite group name or other settings differ</source>
        <translation>منو، زبان، قفل، PIN، نام گروه علاقه‌مندی‌ها یا تنظیمات دیگر متفاوت است</translation>
    </message>
    <message>
        <source>No differences: both hold the same list.</source>
        <translation>تفاوتی وجود ندارد: هر دو، فهرست یکسانی دارند.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>لطفاً یک عدد صحیح وارد کنید.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>لطفاً یک عدد صحیح بین %1 و %2 وارد کنید.</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>لطفاً یک عدد وارد کنید.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>لطفاً یک عدد بین %1 و %2 وارد کنید.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>لطفاً بیش از %1 نویسه وارد نکنید.</translation>
    </message>
    <message>
        <source>Can&apos;t not open the file!</source>
        <translation>فایل باز نشد!</translation>
    </message>
    <message>
        <source>The channel list could not be written to %1.</source>
        <translation>فهرست کانال‌ها در %1 نوشته نشد.</translation>
    </message>
    <message>
        <source>Check that the folder exists and that you may write to it, or choose another file.</source>
        <translation>بررسی کنید که پوشه وجود دارد و اجازه نوشتن در آن را دارید، یا فایل دیگری انتخاب کنید.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>صدور</translation>
    </message>
    <message>
        <source>Load Satellite from html file of satellite listing site...</source>
        <translation>بارگذاری ماهواره از فایل html سایت فهرست ماهواره‌ها...</translation>
    </message>
    <message>
        <source>Select saved html file from satellite listing site </source>
        <translation>انتخاب فایل html ذخیره‌شده از سایت فهرست ماهواره‌ها </translation>
    </message>
    <message>
        <source>Can&apos;t open file !</source>
        <translation>فایل باز نشد!</translation>
    </message>
    <message>
        <source>It %1: choose a file.</source>
        <translation>%1: لطفاً یک فایل انتخاب کنید.</translation>
    </message>
    <message>
        <source>It %1, far more than any scan table or channel list.</source>
        <translation>%1، بسیار بیشتر از هر جدول جستجو یا فهرست کانال.</translation>
    </message>
    <message>
        <source>Check that it exists and that you may read it (%1).</source>
        <translation>بررسی کنید که فایل وجود دارد و اجازه خواندن آن را دارید (%1).</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>فایل %1 خوانده نشد.</translation>
    </message>
    <message>
        <source>%1 is not a DVB-S scan table.</source>
        <translation>%1 یک جدول جستجوی DVB-S نیست.</translation>
    </message>
    <message>
        <source>Choose a table from %1 (Debian package dtv-scan-tables) or a file in the same format.</source>
        <translation>جدولی از %1 (بسته Debian با نام dtv-scan-tables) یا فایلی با همان قالب انتخاب کنید.</translation>
    </message>
    <message>
        <source>There is no satellite to receive the channels.</source>
        <translation>هیچ ماهواره‌ای برای دریافت کانال‌ها وجود ندارد.</translation>
    </message>
    <message>
        <source>Add one with &quot;Add Antenna&quot; or import a scan table first.</source>
        <translation>ابتدا با «افزودن ماهواره» یک ماهواره اضافه کنید یا یک جدول جستجو وارد کنید.</translation>
    </message>
    <message>
        <source>%1 is neither a dvbv5-scan channel file nor a VDR channels.conf.</source>
        <translation>%1 نه فایل کانال dvbv5-scan است و نه فایل channels.conf مربوط به VDR.</translation>
    </message>
    <message>
        <source>Choose a channel file that dvbv5-scan wrote or a channels.conf of VDR.</source>
        <translation>فایل کانالی را که dvbv5-scan نوشته است یا فایل channels.conf مربوط به VDR را انتخاب کنید.</translation>
    </message>
    <message>
        <source>Import Scan Table...</source>
        <translation>وارد کردن جدول جستجو...</translation>
    </message>
    <message>
        <source>Import Channels...</source>
        <translation>وارد کردن کانال‌ها...</translation>
    </message>
    <message>
        <source>Import Scan Table</source>
        <translation>وارد کردن جدول جستجو</translation>
    </message>
    <message>
        <source>Import Channels</source>
        <translation>وارد کردن کانال‌ها</translation>
    </message>
    <message>
        <source>New satellite</source>
        <translation>ماهواره جدید</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>باز نمی‌شود: %1</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <translation>فایل خوانده نمی‌شود: %1</translation>
    </message>
    <message>
        <source>is neither an SDX database, a CSV channel list nor a VDR channels.conf</source>
        <translation>نه پایگاه داده SDX است، نه فهرست کانال CSV و نه فایل channels.conf مربوط به VDR</translation>
    </message>
    <message>
        <source>Transponders added: %1</source>
        <translation>ترانسپوندرهای افزوده‌شده: %1</translation>
    </message>
    <message>
        <source>Transponders already present: %1</source>
        <translation>ترانسپوندرهای از پیش موجود: %1</translation>
    </message>
    <message>
        <source>Transponders skipped as DVB-S2: %1</source>
        <translation>ترانسپوندرهای ردشده به دلیل DVB-S2 بودن: %1</translation>
    </message>
    <message>
        <source>Transponders skipped for a FEC the receiver has no code for (3/5, 4/5, 8/9, 9/10): %1</source>
        <translation>ترانسپوندرهای ردشده به دلیل FEC بدون کد در گیرنده (3/5، 4/5، 8/9، 9/10): %1</translation>
    </message>
    <message>
        <source>Transponders skipped for lack of room (the receiver holds 4000): %1</source>
        <translation>ترانسپوندرهای ردشده به دلیل کمبود جا (ظرفیت گیرنده 4000 است): %1</translation>
    </message>
    <message>
        <source>Transponders skipped for a frequency or symbol rate outside the receiver&apos;s range (1-20000 MHz, 2000-45000 kS/s): %1</source>
        <translation>ترانسپوندرهای ردشده به دلیل فرکانس یا سیمبل‌ریت خارج از محدوده گیرنده (1-20000 MHz، 2000-45000 kS/s): %1</translation>
    </message>
    <message>
        <source>%1 transponder(s) with circular polarisation were stored as L -&gt; HOR and R -&gt; VER.</source>
        <translation>%1 ترانسپوندر با پلاریزاسیون دایره‌ای به‌صورت L -&gt; HOR و R -&gt; VER ذخیره شد.</translation>
    </message>
    <message>
        <source>Entries of the file that could not be read: %1</source>
        <translation>ورودی‌های خوانده‌نشده فایل: %1</translation>
    </message>
    <message>
        <source>Channels added: %1 TV, %2 radio</source>
        <translation>کانال‌های افزوده‌شده: %1 تلویزیونی، %2 رادیویی</translation>
    </message>
    <message>
        <source>Channels already present: %1</source>
        <translation>کانال‌های از پیش موجود: %1</translation>
    </message>
    <message>
        <source>Channels skipped as not DVB-S (DVB-S2, cable, terrestrial): %1</source>
        <translation>کانال‌های ردشده به دلیل DVB-S نبودن (DVB-S2، کابلی، زمینی): %1</translation>
    </message>
    <message>
        <source>Channels skipped for a FEC the receiver has no code for: %1</source>
        <translation>کانال‌های ردشده به دلیل FEC بدون کد در گیرنده: %1</translation>
    </message>
    <message>
        <source>Channels skipped for a transponder outside the receiver&apos;s range: %1</source>
        <translation>کانال‌های ردشده به دلیل ترانسپوندر خارج از محدوده گیرنده: %1</translation>
    </message>
    <message>
        <source>Channels skipped for another satellite that the database does not have: %1</source>
        <translation>کانال‌های ردشده به دلیل تعلق به ماهواره‌ای که در پایگاه داده نیست: %1</translation>
    </message>
    <message>
        <source>Channels skipped for lack of room (the receiver holds 6100): %1</source>
        <translation>کانال‌های ردشده به دلیل کمبود جا (ظرفیت گیرنده 6100 است): %1</translation>
    </message>
    <message>
        <source>Lines or sections of the file that could not be read: %1</source>
        <translation>خطوط یا بخش‌های خوانده‌نشده فایل: %1</translation>
    </message>
    <message>
        <source>Sending main software ...</source>
        <translation>در حال ارسال نرم‌افزار اصلی...</translation>
    </message>
    <message>
        <source>Erasing flash and writing data,please wait ...</source>
        <translation>در حال پاک کردن فلش و نوشتن داده، لطفاً صبر کنید...</translation>
    </message>
    <message>
        <source>Upgrade successfully!</source>
        <translation>ارتقا با موفقیت انجام شد!</translation>
    </message>
    <message>
        <source>Downloading the Data ...</source>
        <translation>در حال ارسال داده به گیرنده...</translation>
    </message>
    <message>
        <source>End !!!</source>
        <translation>پایان!!!</translation>
    </message>
    <message>
        <source>Uploading the database header ...</source>
        <translation>در حال دریافت سرآیند پایگاه داده از گیرنده...</translation>
    </message>
    <message>
        <source>Uploading Data ... </source>
        <translation>در حال دریافت داده از گیرنده... </translation>
    </message>
    <message>
        <source>Uploading End ... </source>
        <translation>پایان دریافت... </translation>
    </message>
    <message>
        <source>End !!! </source>
        <translation>پایان!!! </translation>
    </message>
    <message>
        <source>The serial device has gone away, transfer ended!</source>
        <translation>دستگاه سریال قطع شد، انتقال پایان یافت!</translation>
    </message>
    <message>
        <source>The receiver stopped answering, transfer ended!</source>
        <translation>گیرنده دیگر پاسخ نمی‌دهد، انتقال پایان یافت!</translation>
    </message>
    <message>
        <source>The receiver&apos;s database is larger than 1 MiB, transfer ended!</source>
        <translation>پایگاه داده گیرنده بزرگ‌تر از 1 MiB است، انتقال پایان یافت!</translation>
    </message>
    <message>
        <source>Do you really want to stop?</source>
        <translation>آیا واقعاً می‌خواهید متوقف کنید؟</translation>
    </message>
    <message>
        <source>The COM is occupied by other application or other reasons</source>
        <translation>درگاه COM توسط برنامه دیگری یا به دلایل دیگر اشغال است</translation>
    </message>
    <message>
        <source>GetCommState Error!</source>
        <translation>خطای GetCommState!</translation>
    </message>
    <message>
        <source>SetCommState Error!</source>
        <translation>خطای SetCommState!</translation>
    </message>
    <message>
        <source>Failed to create event for thread!</source>
        <translation>ایجاد رویداد برای رشته پردازشی ناموفق بود!</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>مقایسه با</translation>
    </message>
    <message>
        <source>The receiver holds exactly the list that was sent.</source>
        <translation>فهرست موجود در گیرنده دقیقاً همان فهرست ارسال‌شده است.</translation>
    </message>
    <message>
        <source>Are you sure to delete (%1) satellite?</source>
        <translation>آیا از حذف ماهواره (%1) مطمئن هستید؟</translation>
    </message>
    <message>
        <source>Are you sure to delete this transponder ?
%1</source>
        <translation>آیا از حذف این ترانسپوندر مطمئن هستید؟
%1</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>یونیورسال</translation>
    </message>
    <message>
        <source>Satellites are full,can&apos;t append the satellite</source>
        <translation>فهرست ماهواره‌ها پر است، امکان افزودن ماهواره نیست</translation>
    </message>
    <message>
        <source>Transponder are full</source>
        <translation>فهرست ترانسپوندرها پر است</translation>
    </message>
    <message>
        <source>Tp is already exist</source>
        <translation>این ترانسپوندر از قبل وجود دارد</translation>
    </message>
    <message>
        <source>Out ot range</source>
        <translation>خارج از محدوده</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>افزودن ترانسپوندر</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>ویرایش ترانسپوندر</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>موتور</translation>
    </message>
    <message>
        <source>%1--Transponder List</source>
        <translation>%1--فهرست ترانسپوندرها</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>خودکار</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>خاموش</translation>
    </message>
    <message>
        <source>On</source>
        <translation>روشن</translation>
    </message>
    <message>
        <source>None</source>
        <translation>هیچ</translation>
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
        <translation>شرق</translation>
    </message>
    <message>
        <source>Weast</source>
        <translation>غرب</translation>
    </message>
    <message>
        <source>All Services</source>
        <translation>همه سرویس‌ها</translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation>ماهواره</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>فهرست کانال‌ها</translation>
    </message>
    <message>
        <source>FAV List</source>
        <translation>فهرست FAV</translation>
    </message>
    <message>
        <source>Parental Control</source>
        <translation>قفل والدین</translation>
    </message>
    <message>
        <source>Other Setting</source>
        <translation>تنظیمات دیگر</translation>
    </message>
    <message>
        <source>The confirm password is wrong !</source>
        <translation>تأیید رمز نادرست است!</translation>
    </message>
    <message>
        <source>English</source>
        <translation>انگلیسی</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>ترکی</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>ایتالیایی</translation>
    </message>
    <message>
        <source>German</source>
        <translation>آلمانی</translation>
    </message>
    <message>
        <source>French</source>
        <translation>فرانسوی</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>اسپانیایی</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>روسی</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>عربی</translation>
    </message>
    <message>
        <source>Farsi</source>
        <translation>فارسی</translation>
    </message>
    <message>
        <source>4:3 Letter Box</source>
        <translation>4:3 لترباکس</translation>
    </message>
    <message>
        <source>4:3 Pan &amp; Scan</source>
        <translation>4:3 پن‌اسکن</translation>
    </message>
    <message>
        <source>Color1</source>
        <translation>رنگ 1</translation>
    </message>
    <message>
        <source>Color2</source>
        <translation>رنگ 2</translation>
    </message>
    <message>
        <source>Color3</source>
        <translation>رنگ 3</translation>
    </message>
    <message>
        <source>No</source>
        <translation>خیر</translation>
    </message>
    <message>
        <source>Add Antenna</source>
        <translation>افزودن ماهواره</translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation>ویرایش ماهواره</translation>
    </message>
    <message>
        <source>Move Antenna</source>
        <translation>جابه‌جایی ماهواره</translation>
    </message>
    <message>
        <source>Swap Antenna</source>
        <translation>تعویض جای ماهواره</translation>
    </message>
    <message>
        <source>Delete Antenna</source>
        <translation>حذف ماهواره</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>حذف ترانسپوندر</translation>
    </message>
    <message>
        <source>Modify Transponders</source>
        <translation>ویرایش ترانسپوندرها</translation>
    </message>
    <message>
        <source>Import Listing Page</source>
        <translation>وارد کردن صفحه فهرست</translation>
    </message>
    <message>
        <source>Satellite that receives the transponders:</source>
        <translation>ماهواره‌ای که ترانسپوندرها را دریافت می‌کند:</translation>
    </message>
    <message>
        <source>Satellite that receives the channels:</source>
        <translation>ماهواره‌ای که کانال‌ها را دریافت می‌کند:</translation>
    </message>
    <message>
        <source>Rename FAV Group</source>
        <translation>تغییر نام گروه علاقه‌مندی‌ها</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>%1 خوانده نمی‌شود: %2.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 یک پوشه است، نه فایل.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a device or a pipe, for example).</source>
        <translation>%1 یک فایل عادی نیست (مثلاً یک دستگاه یا یک پایپ است).</translation>
    </message>
    <message>
        <source>%1 %2, the size of the receiver&apos;s flash.</source>
        <translation>%1 %2، یعنی اندازه حافظه فلش گیرنده.</translation>
    </message>
    <message>
        <source>%1 is larger than an SDX file can be (64 bytes of header and 1 MiB of data).</source>
        <translation>%1 از حداکثر اندازه یک فایل SDX بزرگ‌تر است (64 بایت سرآیند و 1 MiB داده).</translation>
    </message>
    <message>
        <source>Not a valid BMP File</source>
        <translation>فایل BMP معتبر نیست</translation>
    </message>
    <message>
        <source>Read Error!</source>
        <translation>خطای خواندن!</translation>
    </message>
    <message>
        <source>This is a compressed file.</source>
        <translation>این یک فایل فشرده است.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>حافظه کافی نیست</translation>
    </message>
    <message>
        <source>Corrupt palette</source>
        <translation>پالت رنگ خراب است</translation>
    </message>
    <message>
        <source>Memory alloc Failed</source>
        <translation>تخصیص حافظه ناموفق بود</translation>
    </message>
    <message>
        <source>Read Error</source>
        <translation>خطای خواندن</translation>
    </message>
    <message>
        <source>Can&apos;t open file for reading :
%1</source>
        <translation>فایل برای خواندن باز نشد:
%1</translation>
    </message>
    <message>
        <source>Can not load picture file &quot;%1&quot;</source>
        <translation>فایل تصویر «%1» بارگذاری نشد</translation>
    </message>
    <message>
        <source>can&apos;t open logo file</source>
        <translation>فایل لوگو باز نشد</translation>
    </message>
    <message>
        <source>can&apos;t open dll file &quot;m2venc.dll&quot; for file convertion</source>
        <translation>فایل dll «m2venc.dll» برای تبدیل فایل باز نشد</translation>
    </message>
    <message>
        <source>can&apos;t load routine from &quot;m2venc.dll&quot; for file convertion</source>
        <translation>روال مورد نیاز از «m2venc.dll» برای تبدیل فایل بارگذاری نشد</translation>
    </message>
    <message>
        <source>can&apos;t create logo bin file &quot;%1&quot;</source>
        <translation>فایل bin لوگو «%1» ایجاد نشد</translation>
    </message>
    <message>
        <source>JPEG :
Can&apos;t open %1
</source>
        <translation>JPEG :
%1 باز نشد
</translation>
    </message>
    <message>
        <source>JpegFile :
Out of memory</source>
        <translation>JpegFile :
حافظه کافی نیست</translation>
    </message>
    <message>
        <source>Firmware...</source>
        <translation>فریمور...</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>ارتقا</translation>
    </message>
    <message>
        <source>Upgrade DRAV V1.021</source>
        <translation>ارتقا DRAV V1.021</translation>
    </message>
    <message>
        <source>BoundRate</source>
        <translation>نرخ باود</translation>
    </message>
    <message>
        <source>USB Adapter</source>
        <translation>مبدل USB</translation>
    </message>
    <message>
        <source>Link Status</source>
        <translation>وضعیت اتصال</translation>
    </message>
    <message>
        <source>File Status</source>
        <translation>وضعیت فایل</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;باز کردن</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;شروع</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>&amp;توقف</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Checking file,please waiting...</source>
        <translation>در حال بررسی فایل، لطفاً صبر کنید...</translation>
    </message>
    <message>
        <source>Verifing file,please waiting...</source>
        <translation>در حال تأیید فایل، لطفاً صبر کنید...</translation>
    </message>
    <message>
        <source>Not surpported,please select another!</source>
        <translation>پشتیبانی نمی‌شود، لطفاً فایل دیگری انتخاب کنید!</translation>
    </message>
    <message>
        <source>&amp;About Upgrade...</source>
        <translation>&amp;درباره برنامه ارتقا...</translation>
    </message>
    <message>
        <source>About Upgrade</source>
        <translation>درباره برنامه ارتقا</translation>
    </message>
    <message>
        <source>Upgrade Version 5.00</source>
        <translation>برنامه ارتقا، نسخه 5.00</translation>
    </message>
    <message>
        <source>Download Software</source>
        <translation>ارسال نرم‌افزار به گیرنده</translation>
    </message>
    <message>
        <source>Download Data</source>
        <translation>ارسال داده به گیرنده</translation>
    </message>
    <message>
        <source>Upload Data</source>
        <translation>دریافت داده از گیرنده</translation>
    </message>
    <message>
        <source>Download Start Logo</source>
        <translation>ارسال لوگوی راه‌اندازی</translation>
    </message>
    <message>
        <source>Download Radio Logo</source>
        <translation>ارسال لوگوی رادیو</translation>
    </message>
    <message>
        <source>The receiver sent its database without a name, so there is no file name to save it under.</source>
        <translation>گیرنده پایگاه داده خود را بدون نام ارسال کرد، بنابراین نام فایلی برای ذخیره آن وجود ندارد.</translation>
    </message>
    <message>
        <source>The receiver names its database &quot;%1&quot;, which leaves no file name to save it under (only folders, dots or slashes).</source>
        <translation>گیرنده نام پایگاه داده خود را «%1» گذاشته است که نام فایلی برای ذخیره آن باقی نمی‌گذارد (فقط پوشه، نقطه یا اسلش).</translation>
    </message>
    <message>
        <source>%1 (the earlier %2 is kept as %3)</source>
        <translation>%1 (فایل قبلی %2 با نام %3 نگه داشته شد)</translation>
    </message>
    <message>
        <source>Unconnect!</source>
        <translation>اتصال برقرار نیست!</translation>
    </message>
    <message>
        <source>You have opened a correct file!</source>
        <translation>فایل معتبری را باز کردید!</translation>
    </message>
    <message>
        <source>Wrong file!</source>
        <translation>فایل نادرست!</translation>
    </message>
    <message>
        <source>cannot find comm in HKEY_LOCAL_MACHINE:Hardware\DeviceMap\SerialComm!</source>
        <translation>درگاه COM در HKEY_LOCAL_MACHINE:Hardware\DeviceMap\SerialComm یافت نشد!</translation>
    </message>
    <message>
        <source>Open the file failed!</source>
        <translation>باز کردن فایل ناموفق بود!</translation>
    </message>
    <message>
        <source>Can&apos;t write the file!</source>
        <translation>فایل نوشته نشد!</translation>
    </message>
    <message>
        <source>abort!</source>
        <translation>لغو شد!</translation>
    </message>
    <message>
        <source>This file is not a software file,please select another!</source>
        <translation>این فایل، فایل نرم‌افزار نیست، لطفاً فایل دیگری انتخاب کنید!</translation>
    </message>
    <message>
        <source>This is wrong file,please select another!</source>
        <translation>این فایل نادرست است، لطفاً فایل دیگری انتخاب کنید!</translation>
    </message>
    <message>
        <source>Please Select a file first!</source>
        <translation>لطفاً ابتدا یک فایل انتخاب کنید!</translation>
    </message>
</context>
<context>
    <name>TreePrinter</name>
    <message>
        <source>PAGE %1</source>
        <translation>صفحه %1</translation>
    </message>
    <message>
        <source>    Satellite Tree</source>
        <translation>    درخت ماهواره‌ها</translation>
    </message>
</context>
<context>
    <name>upgrade::AboutBox</name>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
</context>
<context>
    <name>veltrin::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>درباره</translation>
    </message>
    <message>
        <source>Data: 14/06/2006</source>
        <translation>تاریخ: 14/06/2006</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
</context>
<context>
    <name>veltrin::AudioParamsDialog</name>
    <message>
        <source>Audio Parameters</source>
        <translation>پارامترهای صدا</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>پیش‌فرض</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Audio PID</translation>
    </message>
    <message>
        <source>Audio Language</source>
        <translation>زبان صدا</translation>
    </message>
</context>
<context>
    <name>veltrin::BackupListDialog</name>
    <message>
        <source>Restore Backup</source>
        <translation>بازیابی نسخه پشتیبان</translation>
    </message>
    <message>
        <source>The lists the receiver held before they were replaced. The one chosen opens as a new, unsaved list; send it to put it back on the receiver.</source>
        <translation>فهرست‌هایی که پیش از جایگزینی در گیرنده بودند. فهرست انتخاب‌شده به‌صورت یک فهرست جدید و ذخیره‌نشده باز می‌شود؛ برای بازگرداندن آن به گیرنده، آن را ارسال کنید.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>تاریخ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>ماهواره‌ها</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>ترانسپوندرها</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>تلویزیون</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>رادیو</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>باز کردن</translation>
    </message>
</context>
<context>
    <name>veltrin::CChanvelView</name>
    <message>
        <source>Lock</source>
        <translation>قفل کردن</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>باز کردن قفل</translation>
    </message>
    <message>
        <source>Mark Scrambled</source>
        <translation>علامت‌گذاری به‌عنوان کدشده</translation>
    </message>
    <message>
        <source>Mark Free</source>
        <translation>علامت‌گذاری به‌عنوان آزاد</translation>
    </message>
    <message>
        <source>Add to FAV</source>
        <translation>افزودن به علاقه‌مندی‌ها</translation>
    </message>
    <message>
        <source>Remove from FAV</source>
        <translation>حذف از علاقه‌مندی‌ها</translation>
    </message>
</context>
<context>
    <name>veltrin::CLeftView</name>
    <message>
        <source>Add Antenna</source>
        <translation>افزودن ماهواره</translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation>ویرایش ماهواره</translation>
    </message>
    <message>
        <source>Move Antenna</source>
        <translation>جابه‌جایی ماهواره</translation>
    </message>
    <message>
        <source>Swap Antenna</source>
        <translation>تعویض جای ماهواره</translation>
    </message>
    <message>
        <source>Delete Antenna</source>
        <translation>حذف ماهواره</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>افزودن ترانسپوندر</translation>
    </message>
    <message>
        <source>Modify Transponders</source>
        <translation>ویرایش ترانسپوندرها</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>ویرایش ترانسپوندر</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>حذف ترانسپوندر</translation>
    </message>
    <message>
        <source>Rename FAV Group Name</source>
        <translation>تغییر نام گروه علاقه‌مندی‌ها</translation>
    </message>
</context>
<context>
    <name>veltrin::CMainFrame</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;جدید	Ctrl+N</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>ایجاد یک سند جدید
جدید</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;باز کردن...	Ctrl+O</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>باز کردن یک سند موجود
باز کردن</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>ب&amp;ستن</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;ذخیره	Ctrl+S</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>ذخیره سند فعال
ذخیره</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>ذخیره با &amp;نام...</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>ذخیره سند فعال با نامی جدید
ذخیره با نام</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;صدور...</translation>
    </message>
    <message>
        <source>Write the TV or radio channels as a CSV table or a VDR channels.conf
Export</source>
        <translation>نوشتن کانال‌های تلویزیونی یا رادیویی به‌صورت جدول CSV یا فایل channels.conf مربوط به VDR
صدور</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;چاپ...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>چاپ سند فعال
چاپ</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;پیش‌نمایش چاپ</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>نمایش صفحه‌های کامل
پیش‌نمایش</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>&amp;تنظیم چاپ...</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>تغییر چاپگر و گزینه‌های چاپ
تنظیم چاپ</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>تنظیم چاپ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>خروج از برنامه؛ برای ذخیره اسناد سؤال می‌شود
خروج</translation>
    </message>
    <message>
        <source>Receive from Receiver...</source>
        <translation>دریافت از گیرنده...</translation>
    </message>
    <message>
        <source>Read the receiver&apos;s channel list over the serial cable
Receive</source>
        <translation>خواندن فهرست کانال‌های گیرنده از طریق کابل سریال
دریافت</translation>
    </message>
    <message>
        <source>Send to Receiver...</source>
        <translation>ارسال به گیرنده...</translation>
    </message>
    <message>
        <source>Send this channel list to the receiver over the serial cable
Send</source>
        <translation>ارسال این فهرست کانال‌ها به گیرنده از طریق کابل سریال
ارسال</translation>
    </message>
    <message>
        <source>Restore Backup...</source>
        <translation>بازیابی نسخه پشتیبان...</translation>
    </message>
    <message>
        <source>Open a list the receiver held before it was replaced
Restore</source>
        <translation>باز کردن فهرستی که پیش از جایگزینی در گیرنده بود
بازیابی</translation>
    </message>
    <message>
        <source>Compare With...</source>
        <translation>مقایسه با...</translation>
    </message>
    <message>
        <source>Show what differs between an SDX file and this list
Compare</source>
        <translation>نمایش تفاوت‌های یک فایل SDX با این فهرست
مقایسه</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>افزودن کانال</translation>
    </message>
    <message>
        <source>Add a new Channel
Add CH</source>
        <translation>افزودن یک کانال جدید
افزودن کانال</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>ویرایش کانال</translation>
    </message>
    <message>
        <source>Edit a channel
Edit CH</source>
        <translation>ویرایش یک کانال
ویرایش کانال</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>حذف کانال</translation>
    </message>
    <message>
        <source>Detelte a channel
Del CH</source>
        <translation>حذف یک کانال
حذف کانال</translation>
    </message>
    <message>
        <source>Swap Channel</source>
        <translation>تعویض جای کانال</translation>
    </message>
    <message>
        <source>Swap channel
Swap</source>
        <translation>تعویض جای کانال
تعویض جا</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>جابه‌جایی کانال</translation>
    </message>
    <message>
        <source>Move channel
Move</source>
        <translation>جابه‌جایی کانال
جابه‌جایی</translation>
    </message>
    <message>
        <source>A---&gt;Z</source>
        <translation>A---&gt;Z</translation>
    </message>
    <message>
        <source>Sort Channels from A to Z
AZ</source>
        <translation>مرتب‌سازی کانال‌ها از A تا Z
AZ</translation>
    </message>
    <message>
        <source>Z---&gt;A</source>
        <translation>Z---&gt;A</translation>
    </message>
    <message>
        <source>Sort Channels from Z to AZ
ZA</source>
        <translation>مرتب‌سازی کانال‌ها از Z تا A
ZA</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>ترانسپوندر</translation>
    </message>
    <message>
        <source>Sort Channels by Transponer
Transponder Sort</source>
        <translation>مرتب‌سازی کانال‌ها بر اساس ترانسپوندر
ترانسپوندر</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>ماهواره</translation>
    </message>
    <message>
        <source>Sort Channels by Satellite
Satellite Sort</source>
        <translation>مرتب‌سازی کانال‌ها بر اساس ماهواره
ماهواره</translation>
    </message>
    <message>
        <source>Show Channel info...</source>
        <translation>نمایش اطلاعات کانال...</translation>
    </message>
    <message>
        <source>Select the information of channel to show</source>
        <translation>انتخاب اطلاعات کانال برای نمایش</translation>
    </message>
    <message>
        <source>Find Duplicates...</source>
        <translation>یافتن موارد تکراری...</translation>
    </message>
    <message>
        <source>Find channels that are the same service or share a name, and delete the copies
Duplicates</source>
        <translation>یافتن کانال‌هایی که سرویس یکسان یا نام مشترک دارند و حذف نسخه‌های تکراری
تکراری‌ها</translation>
    </message>
    <message>
        <source>&amp;TV Channel</source>
        <translation>کانال‌های &amp;تلویزیونی</translation>
    </message>
    <message>
        <source>Show the TV channels
TV</source>
        <translation>نمایش کانال‌های تلویزیونی
تلویزیون</translation>
    </message>
    <message>
        <source>&amp;Radio Channel</source>
        <translation>کانال‌های &amp;رادیویی</translation>
    </message>
    <message>
        <source>Show the Radio channels
Radio</source>
        <translation>نمایش کانال‌های رادیویی
رادیو</translation>
    </message>
    <message>
        <source>&amp;About Chanvel...</source>
        <translation>&amp;درباره Chanvel...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>نمایش اطلاعات برنامه، شماره نسخه و حق نشر
درباره</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;واگرد</translation>
    </message>
    <message>
        <source>Undo the last change
Undo</source>
        <translation>واگرد آخرین تغییر
واگرد</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;انجام دوباره</translation>
    </message>
    <message>
        <source>Redo the change undone last
Redo</source>
        <translation>انجام دوباره آخرین تغییر واگردشده
انجام دوباره</translation>
    </message>
    <message>
        <source>Put the channels in the order of another list, with its favourite groups and locks
Order</source>
        <translation>چیدن کانال‌ها به ترتیب فهرستی دیگر، همراه با گروه‌های علاقه‌مندی و قفل‌های آن
ترتیب</translation>
    </message>
    <message>
        <source>&amp;Find Channel	Ctrl+F</source>
        <translation>&amp;یافتن کانال	Ctrl+F</translation>
    </message>
    <message>
        <source>Find channels by name, service number or PID
Find</source>
        <translation>یافتن کانال‌ها بر اساس نام، شماره سرویس یا PID
یافتن</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>قاب بعدی</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>قاب قبلی</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;فایل</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;ویرایش</translation>
    </message>
    <message>
        <source>Sort Channel</source>
        <translation>مرتب‌سازی کانال‌ها</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;نما</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;راهنما</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>نوار ابزار</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>آماده</translation>
    </message>
    <message>
        <source>%1 of %2 radio channels</source>
        <translation>%1 از %2 کانال رادیویی</translation>
    </message>
    <message>
        <source>Channels the list shows, of all channels in the table</source>
        <translation>کانال‌های نمایش‌داده‌شده در فهرست، از کل کانال‌های جدول</translation>
    </message>
    <message>
        <source>%1 of %2 TV channels</source>
        <translation>%1 از %2 کانال تلویزیونی</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;واگرد %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;انجام دوباره %1</translation>
    </message>
</context>
<context>
    <name>veltrin::ChannelFindBox</name>
    <message>
        <source>Find: part of a name, a service number or a PID (Ctrl+F)</source>
        <translation>یافتن: بخشی از نام، شماره سرویس یا PID (Ctrl+F)</translation>
    </message>
    <message>
        <source>Shows only the channels whose name holds this text, or whose service number or PID is this number. Escape clears it.</source>
        <translation>فقط کانال‌هایی را نشان می‌دهد که نامشان این متن را دارد، یا شماره سرویس یا PID آن‌ها همین عدد است. کلید Escape آن را پاک می‌کند.</translation>
    </message>
</context>
<context>
    <name>veltrin::ChannelParamsDialog</name>
    <message>
        <source>Channel Parameters</source>
        <translation>پارامترهای کانال</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Audio PID</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>افزودن</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>ویرایش</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>علاقه‌مندی‌ها</translation>
    </message>
    <message>
        <source>State</source>
        <translation>وضعیت</translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation>کدشده</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>قفل</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>استریو</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>چپ</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>راست</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>شماره</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Video PID</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>نام ماهواره</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>ترانسپوندر</translation>
    </message>
</context>
<context>
    <name>veltrin::CharsetMenu</name>
    <message>
        <source>Character set of names</source>
        <translation>مجموعه نویسه نام‌ها</translation>
    </message>
    <message>
        <source>Read and write the names of satellites, channels and groups in %1</source>
        <translation>خواندن و نوشتن نام ماهواره‌ها، کانال‌ها و گروه‌ها با %1</translation>
    </message>
</context>
<context>
    <name>veltrin::ComparisonDialog</name>
    <message>
        <source>Send to Receiver</source>
        <translation>ارسال به گیرنده</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>مقایسه با</translation>
    </message>
    <message>
        <source>Send this list to the receiver?</source>
        <translation>آیا این فهرست به گیرنده ارسال شود؟</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>ارسال</translation>
    </message>
</context>
<context>
    <name>veltrin::FavGroupNameDialog</name>
    <message>
        <source>Rename FAV group name</source>
        <translation>تغییر نام گروه علاقه‌مندی‌ها</translation>
    </message>
    <message>
        <source>FAV Group Name</source>
        <translation>نام گروه FAV</translation>
    </message>
</context>
<context>
    <name>veltrin::FindDuplicatesDialog</name>
    <message>
        <source>1 group</source>
        <translation>1 گروه</translation>
    </message>
    <message>
        <source>%1 groups</source>
        <translation>%1 گروه</translation>
    </message>
    <message>
        <source>Find Duplicates - Radio Channels</source>
        <translation>یافتن موارد تکراری - کانال‌های رادیویی</translation>
    </message>
    <message>
        <source>Find Duplicates - TV Channels</source>
        <translation>یافتن موارد تکراری - کانال‌های تلویزیونی</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>شماره</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>ماهواره</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>ترانسپوندر</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>سرویس</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Video PID</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Audio PID</translation>
    </message>
    <message>
        <source>Favourite groups</source>
        <translation>گروه‌های علاقه‌مندی</translation>
    </message>
    <message>
        <source>Same service (%1)</source>
        <translation>سرویس یکسان (%1)</translation>
    </message>
    <message>
        <source>Same name, different service (%1)</source>
        <translation>نام یکسان، سرویس متفاوت (%1)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>%1 (%2 channels)</source>
        <translation>%1 (%2 کانال)</translation>
    </message>
    <message>
        <source>1 channel ticked</source>
        <translation>1 کانال علامت خورده</translation>
    </message>
    <message>
        <source>%1 channels ticked</source>
        <translation>%1 کانال علامت خورده</translation>
    </message>
    <message>
        <source>Ticked channels are deleted. Each channel of a same-service group but the first starts ticked; channels that only share a name start unticked.</source>
        <translation>کانال‌های علامت‌خورده حذف می‌شوند. در گروهی با سرویس یکسان، همه کانال‌ها به جز اولی علامت‌خورده‌اند؛ کانال‌هایی که فقط نامشان یکسان است علامت ندارند.</translation>
    </message>
</context>
<context>
    <name>veltrin::LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;زبان</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>زبان سیستم</translation>
    </message>
    <message>
        <source>Show the windows in the language of the system</source>
        <translation>نمایش پنجره‌ها به زبان سیستم</translation>
    </message>
    <message>
        <source>Show the windows in %1</source>
        <translation>نمایش پنجره‌ها به زبان %1</translation>
    </message>
</context>
<context>
    <name>veltrin::ModifiedTpWindow</name>
    <message>
        <source>Add</source>
        <translation>افزودن</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>ویرایش</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
</context>
<context>
    <name>veltrin::MoveRowDialog</name>
    <message>
        <source>Move</source>
        <translation>جابه‌جایی</translation>
    </message>
    <message>
        <source>From</source>
        <translation>از</translation>
    </message>
    <message>
        <source>To</source>
        <translation>به</translation>
    </message>
</context>
<context>
    <name>veltrin::OtherSettingWindow</name>
    <message>
        <source>Other Setting</source>
        <translation>تنظیمات دیگر</translation>
    </message>
    <message>
        <source>Menu Language</source>
        <translation>زبان منو</translation>
    </message>
    <message>
        <source>Audio Language</source>
        <translation>زبان صدا</translation>
    </message>
    <message>
        <source>RF Channel</source>
        <translation>کانال RF</translation>
    </message>
    <message>
        <source>RF System</source>
        <translation>سیستم RF</translation>
    </message>
    <message>
        <source>TV System</source>
        <translation>سیستم تلویزیون</translation>
    </message>
    <message>
        <source>TV Screen Format</source>
        <translation>قالب صفحه</translation>
    </message>
    <message>
        <source>Menu Color</source>
        <translation>رنگ منو</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>شفافیت</translation>
    </message>
    <message>
        <source>Time Offset</source>
        <translation>اختلاف ساعت</translation>
    </message>
    <message>
        <source>Need Help</source>
        <translation>نمایش راهنما</translation>
    </message>
</context>
<context>
    <name>veltrin::ParentalControlWindow</name>
    <message>
        <source>Parental Control</source>
        <translation>قفل والدین</translation>
    </message>
    <message>
        <source>Password Lock</source>
        <translation>قفل رمز</translation>
    </message>
    <message>
        <source>Channel Lock</source>
        <translation>قفل کانال</translation>
    </message>
    <message>
        <source>Installation Lock</source>
        <translation>قفل نصب</translation>
    </message>
    <message>
        <source>System Lock</source>
        <translation>قفل سیستم</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>تغییر رمز</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>رمز جدید</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>تأیید رمز</translation>
    </message>
</context>
<context>
    <name>veltrin::PrintPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>پیش‌نمایش چاپ</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;چاپ...</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>صفحه &amp;بعد</translation>
    </message>
    <message>
        <source>Pre&amp;v Page</source>
        <translation>صفحه &amp;قبل</translation>
    </message>
    <message>
        <source>&amp;One Page</source>
        <translation>&amp;یک صفحه</translation>
    </message>
    <message>
        <source>&amp;Two Pages</source>
        <translation>&amp;دو صفحه</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>ب&amp;زرگ‌نمایی</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;کوچک‌نمایی</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>ب&amp;ستن</translation>
    </message>
    <message>
        <source>No page</source>
        <translation>بدون صفحه</translation>
    </message>
    <message>
        <source>Pages %1-%2 of %3</source>
        <translation>صفحه‌های %1-%2 از %3</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>صفحه %1 از %2</translation>
    </message>
</context>
<context>
    <name>veltrin::ReceiverDialog</name>
    <message>
        <source>Send to Receiver</source>
        <translation>ارسال به گیرنده</translation>
    </message>
    <message>
        <source>Receive from Receiver</source>
        <translation>دریافت از گیرنده</translation>
    </message>
    <message>
        <source>Send this list to the receiver over the serial cable.</source>
        <translation>ارسال این فهرست به گیرنده از طریق کابل سریال.</translation>
    </message>
    <message>
        <source>Read the receiver&apos;s channel list over the serial cable.
A copy of it is kept as a backup.</source>
        <translation>خواندن فهرست کانال‌های گیرنده از طریق کابل سریال.
یک نسخه از آن به‌عنوان نسخه پشتیبان نگه داشته می‌شود.</translation>
    </message>
    <message>
        <source>The serial port of the cable; a device path may be typed</source>
        <translation>درگاه سریال کابل؛ می‌توانید مسیر دستگاه را تایپ کنید</translation>
    </message>
    <message>
        <source>USB Adapter</source>
        <translation>مبدل USB</translation>
    </message>
    <message>
        <source>First read the receiver&apos;s list, keep it as a backup and show what will change</source>
        <translation>ابتدا فهرست گیرنده خوانده شود، به‌عنوان نسخه پشتیبان نگه داشته شود و تغییرات نمایش داده شود</translation>
    </message>
    <message>
        <source>Afterwards read the list back and check it</source>
        <translation>پس از ارسال، فهرست دوباره خوانده و بررسی شود</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>ارسال</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>دریافت</translation>
    </message>
</context>
<context>
    <name>veltrin::RecentFileMenu</name>
    <message>
        <source>Recent File</source>
        <translation>فایل‌های اخیر</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>باز کردن این سند</translation>
    </message>
</context>
<context>
    <name>veltrin::SatelliteParamsDialog</name>
    <message>
        <source>Satellite Parameters</source>
        <translation>پارامترهای ماهواره</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>نام ماهواره</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>ترانسپوندر</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>نوع LNB</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>موتور</translation>
    </message>
    <message>
        <source>Satellite Angle</source>
        <translation>زاویه ماهواره</translation>
    </message>
    <message>
        <source>Satellite direction</source>
        <translation>جهت</translation>
    </message>
</context>
<context>
    <name>veltrin::ShowInfoDialog</name>
    <message>
        <source>LOCK</source>
        <translation>قفل</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Video PID</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Audio PID</translation>
    </message>
    <message>
        <source>Tele PID</source>
        <translation>TXT PID</translation>
    </message>
    <message>
        <source>Show Channel information</source>
        <translation>نمایش اطلاعات کانال</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>پیش‌فرض</translation>
    </message>
</context>
<context>
    <name>veltrin::TransferProgressDialog</name>
    <message>
        <source>Opening the serial port ...</source>
        <translation>در حال باز کردن درگاه سریال...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
</context>
<context>
    <name>veltrin::TransponderParamsDialog</name>
    <message>
        <source>Transponder Parameters</source>
        <translation>پارامترهای ترانسپوندر</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>فرکانس</translation>
    </message>
    <message>
        <source>Polarisation</source>
        <translation>پلاریزاسیون</translation>
    </message>
    <message>
        <source>Symbol rate</source>
        <translation>سیمبل‌ریت</translation>
    </message>
</context>
</TS>
