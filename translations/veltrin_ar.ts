<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>ChannelListPrinter</name>
    <message>
        <source>PAGE %1</source>
        <translation>صفحة %1</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>قائمة القنوات</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء الأمر</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Channels</source>
        <translation>القنوات</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>راديو</translation>
    </message>
    <message>
        <source>TV and radio</source>
        <translation>تلفزيون وراديو</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>التنسيق</translation>
    </message>
    <message>
        <source>CSV for spreadsheets (.csv)</source>
        <translation>CSV لجداول البيانات (.csv)</translation>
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
        <translation>تلفزيون</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>راديو</translation>
    </message>
    <message>
        <source>TV and radio</source>
        <translation>تلفزيون وراديو</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>القنوات</translation>
    </message>
    <message>
        <source>Keep at the end</source>
        <translation>إبقاء في النهاية</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Channels not in the list</source>
        <translation>القنوات غير الموجودة في القائمة</translation>
    </message>
    <message>
        <source>Copy favourite groups</source>
        <translation>نسخ مجموعات المفضلة</translation>
    </message>
    <message>
        <source>Copy locks</source>
        <translation>نسخ الأقفال</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء الأمر</translation>
    </message>
</context>
<context>
    <name>PrintRunner</name>
    <message>
        <source>the file was cut short while it was written (is the disk full or a size limit set?)</source>
        <translation>انقطعت كتابة الملف قبل اكتمالها (هل القرص ممتلئ أو هناك حد لحجم الملفات؟)</translation>
    </message>
    <message>
        <source>the pages could not be printed</source>
        <translation>تعذرت طباعة الصفحات</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>تعذر رسم الصفحات</translation>
    </message>
    <message>
        <source>The PDF file %1 was not written: %2.</source>
        <translation>لم تتم كتابة ملف PDF %1: %2.</translation>
    </message>
    <message>
        <source>An earlier file of that name is unchanged. Free some space or choose another folder, then print again.</source>
        <translation>لم يتغير الملف السابق الذي يحمل الاسم نفسه. يرجى تحرير بعض المساحة أو اختيار مجلد آخر، ثم إعادة الطباعة.</translation>
    </message>
    <message>
        <source>Printing failed: %1.</source>
        <translation>فشلت الطباعة: %1.</translation>
    </message>
    <message>
        <source>Check the printer, then print again.</source>
        <translation>يرجى فحص الطابعة، ثم إعادة الطباعة.</translation>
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
تم الاحتفاظ بما كان في جهاز الاستقبال سابقًا في %1.</translation>
    </message>
    <message>
        <source>The receiver&apos;s list could not be read: %1</source>
        <translation>تعذرت قراءة قائمة جهاز الاستقبال: %1</translation>
    </message>
    <message>
        <source>The received list will replace %1. Save your changes to %1 first?</source>
        <translation>ستحل القائمة المستقبلة محل %1. هل تريد حفظ التغييرات في %1 أولاً؟</translation>
    </message>
    <message>
        <source>Receive from Receiver</source>
        <translation>استقبال من الجهاز</translation>
    </message>
    <message>
        <source>The receiver&apos;s list was received, but no backup of it could be kept: %1
Save the list to keep it.</source>
        <translation>تم استقبال قائمة جهاز الاستقبال، لكن تعذر الاحتفاظ بنسخة احتياطية منها: %1
يرجى حفظ القائمة للاحتفاظ بها.</translation>
    </message>
    <message>
        <source>Untitled (received from the receiver)</source>
        <translation>بدون عنوان (مستقبلة من الجهاز)</translation>
    </message>
    <message>
        <source>The received list was not opened; it is kept in %1.</source>
        <translation>لم يتم فتح القائمة المستقبلة؛ وهي محفوظة في %1.</translation>
    </message>
    <message>
        <source>The received list is not a correct SDX database.</source>
        <translation>القائمة المستقبلة ليست قاعدة بيانات SDX صحيحة.</translation>
    </message>
    <message>
        <source>An empty list cannot be sent to the receiver: add satellites or channels first.</source>
        <translation>لا يمكن إرسال قائمة فارغة إلى الجهاز: يرجى إضافة أقمار أو قنوات أولاً.</translation>
    </message>
    <message>
        <source>This list is larger than the receiver&apos;s 1 MiB buffer and cannot be sent: delete some channels first.</source>
        <translation>هذه القائمة أكبر من الذاكرة المؤقتة لجهاز الاستقبال (1 MiB) ولا يمكن إرسالها: يرجى حذف بعض القنوات أولاً.</translation>
    </message>
    <message>
        <source>Send to Receiver: reading the receiver&apos;s list</source>
        <translation>إرسال إلى الجهاز: جارٍ قراءة قائمة الجهاز</translation>
    </message>
    <message>
        <source>Nothing was sent, because the receiver&apos;s list could not be kept as a backup: %1</source>
        <translation>لم يتم إرسال أي شيء، لأنه تعذر الاحتفاظ بقائمة الجهاز كنسخة احتياطية: %1</translation>
    </message>
    <message>
        <source>The receiver&apos;s list is not a correct SDX database, so it cannot be compared; it is kept in %1.
Send this list anyway?</source>
        <translation>قائمة الجهاز ليست قاعدة بيانات SDX صحيحة، لذا لا يمكن مقارنتها؛ وهي محفوظة في %1.
هل تريد إرسال هذه القائمة على أي حال؟</translation>
    </message>
    <message>
        <source>What will change on the receiver</source>
        <translation>ما الذي سيتغير في الجهاز</translation>
    </message>
    <message>
        <source>Send to Receiver</source>
        <translation>إرسال إلى الجهاز</translation>
    </message>
    <message>
        <source>Sending was stopped: the receiver may now hold an incomplete list.</source>
        <translation>تم إيقاف الإرسال: قد تكون القائمة الموجودة في الجهاز الآن غير مكتملة.</translation>
    </message>
    <message>
        <source>The list could not be sent to the receiver: %1</source>
        <translation>تعذر إرسال القائمة إلى الجهاز: %1</translation>
    </message>
    <message>
        <source>The list was sent to the receiver.</source>
        <translation>تم إرسال القائمة إلى الجهاز.</translation>
    </message>
    <message>
        <source>Send to Receiver: reading the list back</source>
        <translation>إرسال إلى الجهاز: جارٍ قراءة القائمة مرة أخرى للتحقق</translation>
    </message>
    <message>
        <source>The list was sent, but it could not be read back to check it: %1</source>
        <translation>تم إرسال القائمة، لكن تعذرت قراءتها مرة أخرى للتحقق منها: %1</translation>
    </message>
    <message>
        <source>The receiver does not hold the list that was sent: %1. Send it again.</source>
        <translation>القائمة الموجودة في الجهاز ليست القائمة المرسلة: %1. يرجى إرسالها مرة أخرى.</translation>
    </message>
    <message>
        <source>No backup of a receiver&apos;s list has been kept yet. Receive from Receiver and Send to Receiver keep them in %1.</source>
        <translation>لم يتم الاحتفاظ بأي نسخة احتياطية لقائمة الجهاز حتى الآن. يحفظ الأمران &quot;استقبال من الجهاز&quot; و&quot;إرسال إلى الجهاز&quot; النسخ الاحتياطية في %1.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read: %2.</source>
        <translation>تعذرت قراءة النسخة الاحتياطية %1: %2.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read: it %2.</source>
        <translation>تعذرت قراءة النسخة الاحتياطية %1: الملف %2.</translation>
    </message>
    <message>
        <source>Untitled (backup of the receiver&apos;s list of %1)</source>
        <translation>بدون عنوان (نسخة احتياطية لقائمة الجهاز بتاريخ %1)</translation>
    </message>
    <message>
        <source>Changes from %1 to this list</source>
        <translation>التغييرات من %1 إلى هذه القائمة</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>SDX Files</source>
        <translation>ملفات SDX</translation>
    </message>
    <message>
        <source>Bin Files</source>
        <translation>ملفات Bin</translation>
    </message>
    <message>
        <source>Channel Lists</source>
        <translation>قوائم القنوات</translation>
    </message>
    <message>
        <source>VDR channels.conf</source>
        <translation>VDR channels.conf</translation>
    </message>
    <message>
        <source>CSV Files</source>
        <translation>ملفات CSV</translation>
    </message>
    <message>
        <source>HTM Files</source>
        <translation>ملفات HTM</translation>
    </message>
    <message>
        <source>VDR Channel Lists</source>
        <translation>قوائم قنوات VDR</translation>
    </message>
    <message>
        <source>JPG Files</source>
        <translation>ملفات JPG</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>جميع الملفات</translation>
    </message>
    <message>
        <source>The %1 translation is missing from %2, so the windows stay in English. Reinstall the program to get it back.</source>
        <translation>ترجمة %1 غير موجودة في %2، لذا ستبقى النوافذ باللغة الإنجليزية. يرجى إعادة تثبيت البرنامج لاستعادتها.</translation>
    </message>
    <message>
        <source>%1 was changed by another program.
Reload it?</source>
        <translation>تم تغيير %1 بواسطة برنامج آخر.
هل تريد إعادة تحميله؟</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Save will ask before replacing it.</source>
        <translation>تم تغيير %1 بواسطة برنامج آخر. سيطلب الحفظ التأكيد قبل استبداله.</translation>
    </message>
    <message>
        <source>Unsaved changes to %1 from %2 were recovered. Open them?</source>
        <translation>تم استرداد تغييرات غير محفوظة على %1 من %2. هل تريد فتحها؟</translation>
    </message>
    <message>
        <source>Keep the recovered changes to %1 for later?
No deletes them.</source>
        <translation>هل تريد الاحتفاظ بالتغييرات المستردة على %1 لوقت لاحق؟
اختيار &quot;لا&quot; يحذفها.</translation>
    </message>
    <message>
        <source>The recovered changes to %1 cannot be read (%2).
The copy is kept in %3; remove it there when it is no longer needed.</source>
        <translation>تعذرت قراءة التغييرات المستردة على %1 (%2).
النسخة محفوظة في %3؛ يرجى حذفها من هناك عند عدم الحاجة إليها.</translation>
    </message>
    <message>
        <source>its description is damaged</source>
        <translation>وصف النسخة تالف</translation>
    </message>
    <message>
        <source>it is not a correct SDX file</source>
        <translation>النسخة ليست ملف SDX صحيحًا</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>هو مجلد</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>is larger than %1</source>
        <translation>أكبر من %1</translation>
    </message>
    <message>
        <source>is larger than the largest SDX file (%1 bytes: the %2-byte header and at most %3 of compressed data)</source>
        <translation>أكبر من أكبر ملف SDX ممكن (%1 بايت: ترويسة من %2 بايت و%3 على الأكثر من البيانات المضغوطة)</translation>
    </message>
    <message>
        <source>Permission denied: %1</source>
        <translation>تم رفض الإذن: %1</translation>
    </message>
    <message>
        <source>Permission denied: %1 (owner %2, group %3, mode %4)</source>
        <translation>تم رفض الإذن: %1 (المالك %2، المجموعة %3، الوضع %4)</translation>
    </message>
    <message>
        <source>Permission denied: %1 may be used by the members of the group &quot;%2&quot;.
You are a member, but this session began before you were added: log out and log in again.</source>
        <translation>تم رفض الإذن: يمكن لأعضاء المجموعة &quot;%2&quot; فقط استخدام %1.
المستخدم الحالي عضو فيها، لكن هذه الجلسة بدأت قبل إضافته: يرجى تسجيل الخروج ثم تسجيل الدخول مرة أخرى.</translation>
    </message>
    <message>
        <source>Permission denied: %1 may be used by the members of the group &quot;%2&quot;.
Add yourself to it with &quot;sudo usermod -aG %2 $USER&quot;, then log out and log in again.</source>
        <translation>تم رفض الإذن: يمكن لأعضاء المجموعة &quot;%2&quot; فقط استخدام %1.
يرجى إضافة المستخدم الحالي إليها بالأمر &quot;sudo usermod -aG %2 $USER&quot;، ثم تسجيل الخروج وتسجيل الدخول مرة أخرى.</translation>
    </message>
    <message>
        <source>ModemManager opens USB serial adapters to look for modems. Stop it with &quot;sudo systemctl stop ModemManager&quot;, or remove it if you have no modem.</source>
        <translation>يفتح ModemManager محولات USB التسلسلية بحثًا عن أجهزة مودم. يرجى إيقافه بالأمر &quot;sudo systemctl stop ModemManager&quot;، أو إزالته في حال عدم وجود مودم.</translation>
    </message>
    <message>
        <source>brltty takes USB serial adapters for Braille displays. Remove it with &quot;sudo apt remove brltty&quot; if you do not use a Braille display.</source>
        <translation>يعامل brltty محولات USB التسلسلية كشاشات برايل. يرجى إزالته بالأمر &quot;sudo apt remove brltty&quot; في حال عدم استخدام شاشة برايل.</translation>
    </message>
    <message>
        <source>The device is in use by a process of another user, which this program may not look at.</source>
        <translation>المنفذ التسلسلي قيد الاستخدام من قبل عملية تابعة لمستخدم آخر، ولا يُسمح لهذا البرنامج بالاطلاع عليها.</translation>
    </message>
    <message>
        <source>The device is in use by another program.</source>
        <translation>المنفذ التسلسلي قيد الاستخدام من قبل برنامج آخر.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> و </translation>
    </message>
    <message>
        <source>The device is in use by process %1.</source>
        <translation>المنفذ التسلسلي قيد الاستخدام من قبل العملية %1.</translation>
    </message>
    <message>
        <source>The device is in use by processes %1.</source>
        <translation>المنفذ التسلسلي قيد الاستخدام من قبل العمليات %1.</translation>
    </message>
    <message>
        <source>No such device: %1</source>
        <translation>لا يوجد جهاز بهذا الاسم: %1</translation>
    </message>
    <message>
        <source>Not a serial device: %1 (%2)</source>
        <translation>ليس جهازًا تسلسليًا: %1 (%2)</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: %2.</source>
        <translation>تعذر إنشاء المجلد %1: %2.</translation>
    </message>
    <message>
        <source>No file can be written in %1: %2.</source>
        <translation>لا يمكن كتابة أي ملف في %1: %2.</translation>
    </message>
    <message>
        <source>The copy could not be written in %1: %2.</source>
        <translation>تعذرت كتابة النسخة في %1: %2.</translation>
    </message>
    <message>
        <source>The copy could not be named %1: %2.</source>
        <translation>تعذرت تسمية النسخة %1: %2.</translation>
    </message>
    <message>
        <source>Too many copies of the same second in %1.</source>
        <translation>يوجد عدد كبير جدًا من النسخ في الثانية نفسها في %1.</translation>
    </message>
    <message>
        <source>data block %1</source>
        <translation>كتلة البيانات %1</translation>
    </message>
    <message>
        <source>header %1</source>
        <translation>الترويسة %1</translation>
    </message>
    <message>
        <source>Add to FAV%1</source>
        <translation>إضافة إلى FAV%1</translation>
    </message>
    <message>
        <source>Remove from FAV%1</source>
        <translation>إزالة من FAV%1</translation>
    </message>
    <message>
        <source>Favor are full,can not store more favor</source>
        <translation>المفضلة ممتلئة، لا يمكن إضافة المزيد</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>الفهرس</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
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
        <translation>إلغاء القفل</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No duplicate channels among the TV channels.</source>
        <translation>لا توجد قنوات مكررة بين القنوات التلفزيونية.</translation>
    </message>
    <message>
        <source>No duplicate channels among the radio channels.</source>
        <translation>لا توجد قنوات مكررة بين القنوات الإذاعية.</translation>
    </message>
    <message>
        <source>Channels are full,can&apos;t append</source>
        <translation>قائمة القنوات ممتلئة، لا يمكن الإضافة</translation>
    </message>
    <message>
        <source>Infomation</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>إضافة قناة</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>تعديل قناة</translation>
    </message>
    <message>
        <source>Are you sure to delete channel ?</source>
        <translation>هل تريد بالتأكيد حذف القناة؟</translation>
    </message>
    <message>
        <source>Delete Channels</source>
        <translation>حذف القنوات</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>خارج النطاق</translation>
    </message>
    <message>
        <source>Swap Channel</source>
        <translation>تبديل قناة</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>نقل قناة</translation>
    </message>
    <message>
        <source>Sort Channels</source>
        <translation>فرز القنوات</translation>
    </message>
    <message>
        <source>Sort Channels by Transponder</source>
        <translation>فرز القنوات حسب التردد</translation>
    </message>
    <message>
        <source>Sort Channels by Satellite</source>
        <translation>فرز القنوات حسب القمر</translation>
    </message>
    <message>
        <source>Lock Channels</source>
        <translation>قفل القنوات</translation>
    </message>
    <message>
        <source>Unlock Channels</source>
        <translation>إلغاء قفل القنوات</translation>
    </message>
    <message>
        <source>Mark Channels Scrambled</source>
        <translation>تعليم القنوات كمشفرة</translation>
    </message>
    <message>
        <source>Mark Channels Free</source>
        <translation>تعليم القنوات كمفتوحة</translation>
    </message>
    <message>
        <source>Move Channels</source>
        <translation>نقل القنوات</translation>
    </message>
    <message>
        <source>Delete Duplicates</source>
        <translation>حذف المكررة</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Audio Languages are full</source>
        <translation>قائمة لغات الصوت ممتلئة</translation>
    </message>
    <message>
        <source>Please select item first</source>
        <translation>يرجى تحديد عنصر أولاً</translation>
    </message>
    <message>
        <source>Do not find the transponder</source>
        <translation>لم يتم العثور على التردد</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>tpId %1 (none)</source>
        <translation>tpId %1 (غير موجود)</translation>
    </message>
    <message>
        <source>Choose an SDX database, a VDR channels.conf or a CSV file as Export writes them.</source>
        <translation>يرجى اختيار قاعدة بيانات SDX أو ملف VDR channels.conf أو ملف CSV بالشكل الذي يكتبه أمر التصدير.</translation>
    </message>
    <message>
        <source>Matched by service: %1</source>
        <translation>مطابقة حسب الخدمة: %1</translation>
    </message>
    <message>
        <source>Matched by name: %1</source>
        <translation>مطابقة حسب الاسم: %1</translation>
    </message>
    <message>
        <source>Ambiguous names (left out): %1</source>
        <translation>أسماء غير محددة بشكل قاطع (تم تجاهلها): %1</translation>
    </message>
    <message>
        <source>Reference entries not found: %1</source>
        <translation>إدخالات المرجع غير الموجودة: %1</translation>
    </message>
    <message>
        <source>Channels not in the reference: %1 (to be deleted)</source>
        <translation>قنوات غير موجودة في المرجع: %1 (سيتم حذفها)</translation>
    </message>
    <message>
        <source>Channels not in the reference: %1 (kept at the end)</source>
        <translation>قنوات غير موجودة في المرجع: %1 (تبقى في النهاية)</translation>
    </message>
    <message>
        <source>Favourite groups this list does not have (not created): %1</source>
        <translation>مجموعات مفضلة غير موجودة في هذه القائمة (لم يتم إنشاؤها): %1</translation>
    </message>
    <message>
        <source>Order Like Another List...</source>
        <translation>ترتيب مثل قائمة أخرى...</translation>
    </message>
    <message>
        <source>Order Like Another List</source>
        <translation>ترتيب مثل قائمة أخرى</translation>
    </message>
    <message>
        <source>Channel Lists (*.sdx *.conf *.csv)|*.sdx;*.conf;*.csv|SDX Files (*.sdx)|*.sdx|VDR channels.conf (*.conf)|*.conf|CSV Files (*.csv)|*.csv|All Files (*.*)|*.*||</source>
        <translation>قوائم القنوات (*.sdx *.conf *.csv)|*.sdx;*.conf;*.csv|ملفات SDX (*.sdx)|*.sdx|VDR channels.conf (*.conf)|*.conf|ملفات CSV (*.csv)|*.csv|جميع الملفات (*.*)|*.*||</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 موجود بالفعل.
هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened.
Replace it with this list?</source>
        <translation>تم تغيير %1 بواسطة برنامج آخر منذ فتحه.
هل تريد استبداله بهذه القائمة؟</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>ملف جديد</translation>
    </message>
    <message>
        <source>Can not save file!</source>
        <translation>تعذر حفظ الملف!</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>تحديد ملف</translation>
    </message>
    <message>
        <source>This file is not a correct file,please select another!</source>
        <translation>هذا الملف غير صحيح، يرجى تحديد ملف آخر!</translation>
    </message>
    <message>
        <source>Can&apos;t not save the file
</source>
        <translation>تعذر حفظ الملف
</translation>
    </message>
    <message>
        <source>The change cannot be undone: its saved state is damaged.</source>
        <translation>لا يمكن التراجع عن التغيير: حالته المحفوظة تالفة.</translation>
    </message>
    <message>
        <source>The change cannot be done again: its saved state is damaged.</source>
        <translation>لا يمكن إعادة التغيير: حالته المحفوظة تالفة.</translation>
    </message>
    <message>
        <source>Do you want to save changed data ?</source>
        <translation>هل تريد حفظ البيانات التي تم تغييرها؟</translation>
    </message>
    <message>
        <source>SDX Files (*.sdx)|*.sdx|All Files (*.*)|*.*||</source>
        <translation>ملفات SDX (*.sdx)|*.sdx|جميع الملفات (*.*)|*.*||</translation>
    </message>
    <message>
        <source>SDX Files (*.sdx)|*.sdx|Bin Files (*.bin)|*.bin|All Files (*.*)|*.*||</source>
        <translation>ملفات SDX (*.sdx)|*.sdx|ملفات Bin (*.bin)|*.bin|جميع الملفات (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>حفظ باسم...</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(بدون اسم)</translation>
    </message>
    <message>
        <source>%1 (transponder %2, service %3)</source>
        <translation>%1 (التردد %2، الخدمة %3)</translation>
    </message>
    <message>
        <source>Transponder %1</source>
        <translation>التردد %1</translation>
    </message>
    <message>
        <source>Transponder %1: %2 MHz, %3 kS/s</source>
        <translation>التردد %1: %2 MHz، %3 kS/s</translation>
    </message>
    <message>
        <source>TV channels: %1</source>
        <translation>القنوات التلفزيونية: %1</translation>
    </message>
    <message>
        <source>TV channels added (%1)</source>
        <translation>قنوات تلفزيونية مضافة (%1)</translation>
    </message>
    <message>
        <source>TV channels removed (%1)</source>
        <translation>قنوات تلفزيونية محذوفة (%1)</translation>
    </message>
    <message>
        <source>TV channels changed (%1)</source>
        <translation>قنوات تلفزيونية معدلة (%1)</translation>
    </message>
    <message>
        <source>TV channels moved (%1)</source>
        <translation>قنوات تلفزيونية منقولة (%1)</translation>
    </message>
    <message>
        <source>Radio channels: %1</source>
        <translation>القنوات الإذاعية: %1</translation>
    </message>
    <message>
        <source>Radio channels added (%1)</source>
        <translation>قنوات إذاعية مضافة (%1)</translation>
    </message>
    <message>
        <source>Radio channels removed (%1)</source>
        <translation>قنوات إذاعية محذوفة (%1)</translation>
    </message>
    <message>
        <source>Radio channels changed (%1)</source>
        <translation>قنوات إذاعية معدلة (%1)</translation>
    </message>
    <message>
        <source>Radio channels moved (%1)</source>
        <translation>قنوات إذاعية منقولة (%1)</translation>
    </message>
    <message>
        <source>Transponders: %1</source>
        <translation>الترددات: %1</translation>
    </message>
    <message>
        <source>Transponders added (%1)</source>
        <translation>ترددات مضافة (%1)</translation>
    </message>
    <message>
        <source>Transponders removed (%1)</source>
        <translation>ترددات محذوفة (%1)</translation>
    </message>
    <message>
        <source>Transponders changed (%1)</source>
        <translation>ترددات معدلة (%1)</translation>
    </message>
    <message>
        <source>Satellites: %1</source>
        <translation>الأقمار: %1</translation>
    </message>
    <message>
        <source>Satellites added (%1)</source>
        <translation>أقمار مضافة (%1)</translation>
    </message>
    <message>
        <source>Satellites removed (%1)</source>
        <translation>أقمار محذوفة (%1)</translation>
    </message>
    <message>
        <source>Satellites changed (%1)</source>
        <translation>أقمار معدلة (%1)</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>تمت إضافة %1</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>تمت إزالة %1</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <translation>تم تغيير %1</translation>
    </message>
    <message>
        <source>%1 moved</source>
        <translation>تم نقل %1</translation>
    </message>
    <message>
        <source>Receiver settings: changed</source>
        <translation>إعدادات الجهاز: تم تغييرها</translation>
    </message>
    <message>
        <source>Receiver settings changed</source>
        <translation>تم تغيير إعدادات الجهاز</translation>
    </message>
    <message>
        <source>The menu, language, lock, PIN, favourite group name or other settings differ</source>
        <translation>تختلف القائمة أو اللغة أو القفل أو الرقم السري (PIN) أو اسم مجموعة المفضلة أو إعدادات أخرى</translation>
    </message>
    <message>
        <source>No differences: both hold the same list.</source>
        <translation>لا توجد اختلافات: كلاهما يحتوي على القائمة نفسها.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>يرجى إدخال عدد صحيح.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>يرجى إدخال عدد صحيح بين %1 و%2.</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>يرجى إدخال رقم.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>يرجى إدخال رقم بين %1 و%2.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>يرجى إدخال %1 حرفًا على الأكثر.</translation>
    </message>
    <message>
        <source>Can&apos;t not open the file!</source>
        <translation>تعذر فتح الملف!</translation>
    </message>
    <message>
        <source>The channel list could not be written to %1.</source>
        <translation>تعذرت كتابة قائمة القنوات في %1.</translation>
    </message>
    <message>
        <source>Check that the folder exists and that you may write to it, or choose another file.</source>
        <translation>يرجى التحقق من وجود المجلد ومن صلاحية الكتابة فيه، أو اختيار ملف آخر.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Load Satellite from html file of satellite listing site...</source>
        <translation>استيراد قمر من ملف HTML لموقع قوائم الأقمار...</translation>
    </message>
    <message>
        <source>Select saved html file from satellite listing site </source>
        <translation>تحديد ملف HTML محفوظ من موقع قوائم الأقمار </translation>
    </message>
    <message>
        <source>Can&apos;t open file !</source>
        <translation>تعذر فتح الملف!</translation>
    </message>
    <message>
        <source>It %1: choose a file.</source>
        <translation>الملف %1: يرجى اختيار ملف.</translation>
    </message>
    <message>
        <source>It %1, far more than any scan table or channel list.</source>
        <translation>الملف %1، وهذا أكبر بكثير من أي جدول بحث أو قائمة قنوات.</translation>
    </message>
    <message>
        <source>Check that it exists and that you may read it (%1).</source>
        <translation>يرجى التحقق من وجود الملف ومن صلاحية قراءته (%1).</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>تعذرت قراءة الملف %1.</translation>
    </message>
    <message>
        <source>%1 is not a DVB-S scan table.</source>
        <translation>%1 ليس جدول بحث DVB-S.</translation>
    </message>
    <message>
        <source>Choose a table from %1 (Debian package dtv-scan-tables) or a file in the same format.</source>
        <translation>يرجى اختيار جدول من %1 (حزمة Debian dtv-scan-tables) أو ملف بالتنسيق نفسه.</translation>
    </message>
    <message>
        <source>There is no satellite to receive the channels.</source>
        <translation>لا يوجد قمر لاستقبال القنوات.</translation>
    </message>
    <message>
        <source>Add one with &quot;Add Antenna&quot; or import a scan table first.</source>
        <translation>يرجى إضافة قمر بالأمر &quot;إضافة قمر&quot; أو استيراد جدول بحث أولاً.</translation>
    </message>
    <message>
        <source>%1 is neither a dvbv5-scan channel file nor a VDR channels.conf.</source>
        <translation>%1 ليس ملف قنوات dvbv5-scan ولا ملف VDR channels.conf.</translation>
    </message>
    <message>
        <source>Choose a channel file that dvbv5-scan wrote or a channels.conf of VDR.</source>
        <translation>يرجى اختيار ملف قنوات كتبه dvbv5-scan أو ملف channels.conf من VDR.</translation>
    </message>
    <message>
        <source>Import Scan Table...</source>
        <translation>استيراد جدول البحث...</translation>
    </message>
    <message>
        <source>Import Channels...</source>
        <translation>استيراد قنوات...</translation>
    </message>
    <message>
        <source>Import Scan Table</source>
        <translation>استيراد جدول البحث</translation>
    </message>
    <message>
        <source>Import Channels</source>
        <translation>استيراد قنوات</translation>
    </message>
    <message>
        <source>New satellite</source>
        <translation>قمر جديد</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>تعذر الفتح: %1</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <translation>تعذرت قراءة الملف: %1</translation>
    </message>
    <message>
        <source>is neither an SDX database, a CSV channel list nor a VDR channels.conf</source>
        <translation>ليس قاعدة بيانات SDX ولا قائمة قنوات CSV ولا ملف VDR channels.conf</translation>
    </message>
    <message>
        <source>Transponders added: %1</source>
        <translation>الترددات المضافة: %1</translation>
    </message>
    <message>
        <source>Transponders already present: %1</source>
        <translation>الترددات الموجودة مسبقًا: %1</translation>
    </message>
    <message>
        <source>Transponders skipped as DVB-S2: %1</source>
        <translation>الترددات المتجاوزة لأنها DVB-S2: %1</translation>
    </message>
    <message>
        <source>Transponders skipped for a FEC the receiver has no code for (3/5, 4/5, 8/9, 9/10): %1</source>
        <translation>الترددات المتجاوزة بسبب FEC لا يدعمه الجهاز (3/5, 4/5, 8/9, 9/10): %1</translation>
    </message>
    <message>
        <source>Transponders skipped for lack of room (the receiver holds 4000): %1</source>
        <translation>الترددات المتجاوزة لعدم وجود مساحة (يتسع الجهاز لـ 4000 تردد): %1</translation>
    </message>
    <message>
        <source>Transponders skipped for a frequency or symbol rate outside the receiver&apos;s range (1-20000 MHz, 2000-45000 kS/s): %1</source>
        <translation>الترددات المتجاوزة لأن التردد أو معدل الترميز خارج نطاق الجهاز (1-20000 MHz، 2000-45000 kS/s): %1</translation>
    </message>
    <message>
        <source>%1 transponder(s) with circular polarisation were stored as L -&gt; HOR and R -&gt; VER.</source>
        <translation>تم حفظ %1 من الترددات ذات الاستقطاب الدائري على النحو: L -&gt; HOR و R -&gt; VER.</translation>
    </message>
    <message>
        <source>Entries of the file that could not be read: %1</source>
        <translation>إدخالات الملف التي تعذرت قراءتها: %1</translation>
    </message>
    <message>
        <source>Channels added: %1 TV, %2 radio</source>
        <translation>القنوات المضافة: %1 تلفزيونية، %2 إذاعية</translation>
    </message>
    <message>
        <source>Channels already present: %1</source>
        <translation>القنوات الموجودة مسبقًا: %1</translation>
    </message>
    <message>
        <source>Channels skipped as not DVB-S (DVB-S2, cable, terrestrial): %1</source>
        <translation>القنوات المتجاوزة لأنها ليست DVB-S (DVB-S2، كابل، أرضي): %1</translation>
    </message>
    <message>
        <source>Channels skipped for a FEC the receiver has no code for: %1</source>
        <translation>القنوات المتجاوزة بسبب FEC لا يدعمه الجهاز: %1</translation>
    </message>
    <message>
        <source>Channels skipped for a transponder outside the receiver&apos;s range: %1</source>
        <translation>القنوات المتجاوزة لأن ترددها خارج نطاق الجهاز: %1</translation>
    </message>
    <message>
        <source>Channels skipped for another satellite that the database does not have: %1</source>
        <translation>القنوات المتجاوزة لأنها تابعة لقمر آخر غير موجود في قاعدة البيانات: %1</translation>
    </message>
    <message>
        <source>Channels skipped for lack of room (the receiver holds 6100): %1</source>
        <translation>القنوات المتجاوزة لعدم وجود مساحة (يتسع الجهاز لـ 6100 قناة): %1</translation>
    </message>
    <message>
        <source>Lines or sections of the file that could not be read: %1</source>
        <translation>أسطر أو أقسام الملف التي تعذرت قراءتها: %1</translation>
    </message>
    <message>
        <source>Sending main software ...</source>
        <translation>جارٍ إرسال البرنامج الرئيسي ...</translation>
    </message>
    <message>
        <source>Erasing flash and writing data,please wait ...</source>
        <translation>جارٍ مسح ذاكرة الفلاش وكتابة البيانات، يرجى الانتظار ...</translation>
    </message>
    <message>
        <source>Upgrade successfully!</source>
        <translation>تمت الترقية بنجاح!</translation>
    </message>
    <message>
        <source>Downloading the Data ...</source>
        <translation>جارٍ إرسال البيانات إلى الجهاز ...</translation>
    </message>
    <message>
        <source>End !!!</source>
        <translation>انتهى !!!</translation>
    </message>
    <message>
        <source>Uploading the database header ...</source>
        <translation>جارٍ استقبال ترويسة قاعدة البيانات ...</translation>
    </message>
    <message>
        <source>Uploading Data ... </source>
        <translation>جارٍ استقبال البيانات ... </translation>
    </message>
    <message>
        <source>Uploading End ... </source>
        <translation>انتهى الاستقبال ... </translation>
    </message>
    <message>
        <source>End !!! </source>
        <translation>انتهى !!! </translation>
    </message>
    <message>
        <source>The serial device has gone away, transfer ended!</source>
        <translation>تم فصل المنفذ التسلسلي، انتهى النقل!</translation>
    </message>
    <message>
        <source>The receiver stopped answering, transfer ended!</source>
        <translation>توقف الجهاز عن الاستجابة، انتهى النقل!</translation>
    </message>
    <message>
        <source>The receiver&apos;s database is larger than 1 MiB, transfer ended!</source>
        <translation>قاعدة بيانات الجهاز أكبر من 1 MiB، انتهى النقل!</translation>
    </message>
    <message>
        <source>Do you really want to stop?</source>
        <translation>هل تريد الإيقاف بالتأكيد؟</translation>
    </message>
    <message>
        <source>The COM is occupied by other application or other reasons</source>
        <translation>منفذ COM مشغول من قبل تطبيق آخر أو لأسباب أخرى</translation>
    </message>
    <message>
        <source>GetCommState Error!</source>
        <translation>خطأ في GetCommState!</translation>
    </message>
    <message>
        <source>SetCommState Error!</source>
        <translation>خطأ في SetCommState!</translation>
    </message>
    <message>
        <source>Failed to create event for thread!</source>
        <translation>فشل إنشاء حدث لمؤشر الترابط!</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>مقارنة مع</translation>
    </message>
    <message>
        <source>The receiver holds exactly the list that was sent.</source>
        <translation>يحتوي الجهاز على القائمة المرسلة تمامًا.</translation>
    </message>
    <message>
        <source>Are you sure to delete (%1) satellite?</source>
        <translation>هل تريد بالتأكيد حذف القمر (%1)؟</translation>
    </message>
    <message>
        <source>Are you sure to delete this transponder ?
%1</source>
        <translation>هل تريد بالتأكيد حذف هذا التردد؟
%1</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>عالمي (Universal)</translation>
    </message>
    <message>
        <source>Satellites are full,can&apos;t append the satellite</source>
        <translation>الأقمار ممتلئة، لا يمكن إضافة القمر</translation>
    </message>
    <message>
        <source>Transponder are full</source>
        <translation>الترددات ممتلئة</translation>
    </message>
    <message>
        <source>Tp is already exist</source>
        <translation>التردد موجود بالفعل</translation>
    </message>
    <message>
        <source>Out ot range</source>
        <translation>خارج النطاق</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>إضافة تردد</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>تعديل تردد</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>موتور</translation>
    </message>
    <message>
        <source>%1--Transponder List</source>
        <translation>%1--قائمة الترددات</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>On</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>None</source>
        <translation>لا يوجد</translation>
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
        <translation>جميع الخدمات</translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation>الأقمار الصناعية</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>قائمة القنوات</translation>
    </message>
    <message>
        <source>FAV List</source>
        <translation>قائمة FAV</translation>
    </message>
    <message>
        <source>Parental Control</source>
        <translation>القفل الأبوي</translation>
    </message>
    <message>
        <source>Other Setting</source>
        <translation>إعدادات أخرى</translation>
    </message>
    <message>
        <source>The confirm password is wrong !</source>
        <translation>تأكيد كلمة المرور غير صحيح!</translation>
    </message>
    <message>
        <source>English</source>
        <translation>الإنجليزية</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>التركية</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>الإيطالية</translation>
    </message>
    <message>
        <source>German</source>
        <translation>الألمانية</translation>
    </message>
    <message>
        <source>French</source>
        <translation>الفرنسية</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>الإسبانية</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>الروسية</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>Farsi</source>
        <translation>الفارسية</translation>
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
        <translation>لون 1</translation>
    </message>
    <message>
        <source>Color2</source>
        <translation>لون 2</translation>
    </message>
    <message>
        <source>Color3</source>
        <translation>لون 3</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Add Antenna</source>
        <translation>إضافة قمر</translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation>تعديل قمر</translation>
    </message>
    <message>
        <source>Move Antenna</source>
        <translation>نقل قمر</translation>
    </message>
    <message>
        <source>Swap Antenna</source>
        <translation>تبديل قمر</translation>
    </message>
    <message>
        <source>Delete Antenna</source>
        <translation>حذف قمر</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>حذف تردد</translation>
    </message>
    <message>
        <source>Modify Transponders</source>
        <translation>تعديل الترددات</translation>
    </message>
    <message>
        <source>Import Listing Page</source>
        <translation>استيراد صفحة قائمة</translation>
    </message>
    <message>
        <source>Satellite that receives the transponders:</source>
        <translation>القمر الذي ستُضاف إليه الترددات:</translation>
    </message>
    <message>
        <source>Satellite that receives the channels:</source>
        <translation>القمر الذي ستُضاف إليه القنوات:</translation>
    </message>
    <message>
        <source>Rename FAV Group</source>
        <translation>إعادة تسمية مجموعة المفضلة</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>تعذرت قراءة %1: %2.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 مجلد وليس ملفًا.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a device or a pipe, for example).</source>
        <translation>%1 ليس ملفًا عاديًا (جهاز أو أنبوب، على سبيل المثال).</translation>
    </message>
    <message>
        <source>%1 %2, the size of the receiver&apos;s flash.</source>
        <translation>%1 %2، وهو حجم ذاكرة الفلاش في الجهاز.</translation>
    </message>
    <message>
        <source>%1 is larger than an SDX file can be (64 bytes of header and 1 MiB of data).</source>
        <translation>%1 أكبر من الحجم الأقصى لملف SDX (64 بايت للترويسة و1 MiB للبيانات).</translation>
    </message>
    <message>
        <source>Not a valid BMP File</source>
        <translation>ملف BMP غير صالح</translation>
    </message>
    <message>
        <source>Read Error!</source>
        <translation>خطأ في القراءة!</translation>
    </message>
    <message>
        <source>This is a compressed file.</source>
        <translation>هذا ملف مضغوط.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>الذاكرة غير كافية</translation>
    </message>
    <message>
        <source>Corrupt palette</source>
        <translation>لوحة الألوان تالفة</translation>
    </message>
    <message>
        <source>Memory alloc Failed</source>
        <translation>فشل حجز الذاكرة</translation>
    </message>
    <message>
        <source>Read Error</source>
        <translation>خطأ في القراءة</translation>
    </message>
    <message>
        <source>Can&apos;t open file for reading :
%1</source>
        <translation>تعذر فتح الملف للقراءة:
%1</translation>
    </message>
    <message>
        <source>Can not load picture file &quot;%1&quot;</source>
        <translation>تعذرت قراءة ملف الصورة &quot;%1&quot;</translation>
    </message>
    <message>
        <source>can&apos;t open logo file</source>
        <translation>تعذر فتح ملف الشعار</translation>
    </message>
    <message>
        <source>can&apos;t open dll file &quot;m2venc.dll&quot; for file convertion</source>
        <translation>تعذر فتح ملف DLL &quot;m2venc.dll&quot; لتحويل الملف</translation>
    </message>
    <message>
        <source>can&apos;t load routine from &quot;m2venc.dll&quot; for file convertion</source>
        <translation>تعذر تحميل الدالة من &quot;m2venc.dll&quot; لتحويل الملف</translation>
    </message>
    <message>
        <source>can&apos;t create logo bin file &quot;%1&quot;</source>
        <translation>تعذر إنشاء ملف bin للشعار &quot;%1&quot;</translation>
    </message>
    <message>
        <source>JPEG :
Can&apos;t open %1
</source>
        <translation>JPEG :
تعذر فتح %1
</translation>
    </message>
    <message>
        <source>JpegFile :
Out of memory</source>
        <translation>JpegFile :
الذاكرة غير كافية</translation>
    </message>
    <message>
        <source>Firmware...</source>
        <translation>البرنامج الثابت...</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>الترقية</translation>
    </message>
    <message>
        <source>Upgrade DRAV V1.021</source>
        <translation>ترقية DRAV V1.021</translation>
    </message>
    <message>
        <source>BoundRate</source>
        <translation>معدل الباود</translation>
    </message>
    <message>
        <source>USB Adapter</source>
        <translation>محول USB</translation>
    </message>
    <message>
        <source>Link Status</source>
        <translation>حالة الاتصال</translation>
    </message>
    <message>
        <source>File Status</source>
        <translation>حالة الملف</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;فتح</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;بدء</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>إي&amp;قاف</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>إ&amp;نهاء</translation>
    </message>
    <message>
        <source>Checking file,please waiting...</source>
        <translation>جارٍ فحص الملف، يرجى الانتظار...</translation>
    </message>
    <message>
        <source>Verifing file,please waiting...</source>
        <translation>جارٍ التحقق من الملف، يرجى الانتظار...</translation>
    </message>
    <message>
        <source>Not surpported,please select another!</source>
        <translation>غير مدعوم، يرجى تحديد ملف آخر!</translation>
    </message>
    <message>
        <source>&amp;About Upgrade...</source>
        <translation>&amp;حول برنامج الترقية...</translation>
    </message>
    <message>
        <source>About Upgrade</source>
        <translation>حول برنامج الترقية</translation>
    </message>
    <message>
        <source>Upgrade Version 5.00</source>
        <translation>برنامج الترقية، الإصدار 5.00</translation>
    </message>
    <message>
        <source>Download Software</source>
        <translation>إرسال البرنامج إلى الجهاز</translation>
    </message>
    <message>
        <source>Download Data</source>
        <translation>إرسال البيانات إلى الجهاز</translation>
    </message>
    <message>
        <source>Upload Data</source>
        <translation>استقبال البيانات من الجهاز</translation>
    </message>
    <message>
        <source>Download Start Logo</source>
        <translation>إرسال شعار بدء التشغيل</translation>
    </message>
    <message>
        <source>Download Radio Logo</source>
        <translation>إرسال شعار الراديو</translation>
    </message>
    <message>
        <source>The receiver sent its database without a name, so there is no file name to save it under.</source>
        <translation>أرسل الجهاز قاعدة بياناته بدون اسم، لذا لا يوجد اسم ملف لحفظها به.</translation>
    </message>
    <message>
        <source>The receiver names its database &quot;%1&quot;, which leaves no file name to save it under (only folders, dots or slashes).</source>
        <translation>يسمي الجهاز قاعدة بياناته &quot;%1&quot;، وهذا لا يترك اسم ملف لحفظها به (مجلدات أو نقاط أو شرطات مائلة فقط).</translation>
    </message>
    <message>
        <source>%1 (the earlier %2 is kept as %3)</source>
        <translation>%1 (تم الاحتفاظ بالملف السابق %2 باسم %3)</translation>
    </message>
    <message>
        <source>Unconnect!</source>
        <translation>غير متصل!</translation>
    </message>
    <message>
        <source>You have opened a correct file!</source>
        <translation>تم فتح ملف صحيح!</translation>
    </message>
    <message>
        <source>Wrong file!</source>
        <translation>ملف خاطئ!</translation>
    </message>
    <message>
        <source>cannot find comm in HKEY_LOCAL_MACHINE:Hardware\DeviceMap\SerialComm!</source>
        <translation>تعذر العثور على منفذ COM في HKEY_LOCAL_MACHINE:Hardware\DeviceMap\SerialComm!</translation>
    </message>
    <message>
        <source>Open the file failed!</source>
        <translation>فشل فتح الملف!</translation>
    </message>
    <message>
        <source>Can&apos;t write the file!</source>
        <translation>تعذرت كتابة الملف!</translation>
    </message>
    <message>
        <source>abort!</source>
        <translation>تم الإلغاء!</translation>
    </message>
    <message>
        <source>This file is not a software file,please select another!</source>
        <translation>هذا الملف ليس ملف برنامج، يرجى تحديد ملف آخر!</translation>
    </message>
    <message>
        <source>This is wrong file,please select another!</source>
        <translation>هذا ملف خاطئ، يرجى تحديد ملف آخر!</translation>
    </message>
    <message>
        <source>Please Select a file first!</source>
        <translation>يرجى تحديد ملف أولاً!</translation>
    </message>
</context>
<context>
    <name>TreePrinter</name>
    <message>
        <source>PAGE %1</source>
        <translation>صفحة %1</translation>
    </message>
    <message>
        <source>    Satellite Tree</source>
        <translation>    شجرة الأقمار</translation>
    </message>
</context>
<context>
    <name>upgrade::AboutBox</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>veltrin::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Data: 14/06/2006</source>
        <translation>التاريخ: 14/06/2006</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>veltrin::AudioParamsDialog</name>
    <message>
        <source>Audio Parameters</source>
        <translation>إعدادات الصوت</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Audio PID</translation>
    </message>
    <message>
        <source>Audio Language</source>
        <translation>لغة الصوت</translation>
    </message>
</context>
<context>
    <name>veltrin::BackupListDialog</name>
    <message>
        <source>Restore Backup</source>
        <translation>استعادة النسخة الاحتياطية</translation>
    </message>
    <message>
        <source>The lists the receiver held before they were replaced. The one chosen opens as a new, unsaved list; send it to put it back on the receiver.</source>
        <translation>القوائم التي كانت في الجهاز قبل استبدالها. تُفتح القائمة المختارة كقائمة جديدة غير محفوظة؛ ويمكن إرسالها لإعادتها إلى الجهاز.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>الأقمار</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>الترددات</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>تلفزيون</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>راديو</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
</context>
<context>
    <name>veltrin::CChanvelView</name>
    <message>
        <source>Lock</source>
        <translation>قفل</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>إلغاء القفل</translation>
    </message>
    <message>
        <source>Mark Scrambled</source>
        <translation>تعليم كمشفرة</translation>
    </message>
    <message>
        <source>Mark Free</source>
        <translation>تعليم كمفتوحة</translation>
    </message>
    <message>
        <source>Add to FAV</source>
        <translation>إضافة إلى المفضلة</translation>
    </message>
    <message>
        <source>Remove from FAV</source>
        <translation>إزالة من المفضلة</translation>
    </message>
</context>
<context>
    <name>veltrin::CLeftView</name>
    <message>
        <source>Add Antenna</source>
        <translation>إضافة قمر</translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation>تعديل قمر</translation>
    </message>
    <message>
        <source>Move Antenna</source>
        <translation>نقل قمر</translation>
    </message>
    <message>
        <source>Swap Antenna</source>
        <translation>تبديل قمر</translation>
    </message>
    <message>
        <source>Delete Antenna</source>
        <translation>حذف قمر</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>إضافة تردد</translation>
    </message>
    <message>
        <source>Modify Transponders</source>
        <translation>تعديل الترددات</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>تعديل تردد</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>حذف تردد</translation>
    </message>
    <message>
        <source>Rename FAV Group Name</source>
        <translation>إعادة تسمية مجموعة المفضلة</translation>
    </message>
</context>
<context>
    <name>veltrin::CMainFrame</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;جديد	Ctrl+N</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>إنشاء مستند جديد
جديد</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;فتح...	Ctrl+O</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>فتح مستند موجود
فتح</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;حفظ	Ctrl+S</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>حفظ المستند النشط
حفظ</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>حفظ با&amp;سم...</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>حفظ المستند النشط باسم جديد
حفظ باسم</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;تصدير...</translation>
    </message>
    <message>
        <source>Write the TV or radio channels as a CSV table or a VDR channels.conf
Export</source>
        <translation>كتابة القنوات التلفزيونية أو الإذاعية كجدول CSV أو كملف VDR channels.conf
تصدير</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;طباعة...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>طباعة المستند النشط
طباعة</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;معاينة قبل الطباعة</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>عرض صفحات كاملة
معاينة</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>إ&amp;عداد الطباعة...</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>تغيير الطابعة وخيارات الطباعة
إعداد الطباعة</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>إعداد الطباعة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>إ&amp;نهاء</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>إنهاء التطبيق مع المطالبة بحفظ المستندات
إنهاء</translation>
    </message>
    <message>
        <source>Receive from Receiver...</source>
        <translation>استقبال من الجهاز...</translation>
    </message>
    <message>
        <source>Read the receiver&apos;s channel list over the serial cable
Receive</source>
        <translation>قراءة قائمة قنوات الجهاز عبر الكابل التسلسلي
استقبال</translation>
    </message>
    <message>
        <source>Send to Receiver...</source>
        <translation>إرسال إلى الجهاز...</translation>
    </message>
    <message>
        <source>Send this channel list to the receiver over the serial cable
Send</source>
        <translation>إرسال قائمة القنوات هذه إلى الجهاز عبر الكابل التسلسلي
إرسال</translation>
    </message>
    <message>
        <source>Restore Backup...</source>
        <translation>استعادة النسخة الاحتياطية...</translation>
    </message>
    <message>
        <source>Open a list the receiver held before it was replaced
Restore</source>
        <translation>فتح قائمة كانت في الجهاز قبل استبدالها
استعادة</translation>
    </message>
    <message>
        <source>Compare With...</source>
        <translation>مقارنة مع...</translation>
    </message>
    <message>
        <source>Show what differs between an SDX file and this list
Compare</source>
        <translation>عرض الاختلافات بين ملف SDX وهذه القائمة
مقارنة</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>إضافة قناة</translation>
    </message>
    <message>
        <source>Add a new Channel
Add CH</source>
        <translation>إضافة قناة جديدة
إضافة قناة</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>تعديل قناة</translation>
    </message>
    <message>
        <source>Edit a channel
Edit CH</source>
        <translation>تعديل قناة
تعديل قناة</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>حذف قناة</translation>
    </message>
    <message>
        <source>Detelte a channel
Del CH</source>
        <translation>حذف قناة
حذف قناة</translation>
    </message>
    <message>
        <source>Swap Channel</source>
        <translation>تبديل قناة</translation>
    </message>
    <message>
        <source>Swap channel
Swap</source>
        <translation>تبديل قناة
تبديل</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>نقل قناة</translation>
    </message>
    <message>
        <source>Move channel
Move</source>
        <translation>نقل قناة
نقل</translation>
    </message>
    <message>
        <source>A---&gt;Z</source>
        <translation>A---&gt;Z</translation>
    </message>
    <message>
        <source>Sort Channels from A to Z
AZ</source>
        <translation>فرز القنوات من A إلى Z
AZ</translation>
    </message>
    <message>
        <source>Z---&gt;A</source>
        <translation>Z---&gt;A</translation>
    </message>
    <message>
        <source>Sort Channels from Z to AZ
ZA</source>
        <translation>فرز القنوات من Z إلى A
ZA</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>حسب التردد</translation>
    </message>
    <message>
        <source>Sort Channels by Transponer
Transponder Sort</source>
        <translation>فرز القنوات حسب التردد
فرز بالتردد</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>حسب القمر</translation>
    </message>
    <message>
        <source>Sort Channels by Satellite
Satellite Sort</source>
        <translation>فرز القنوات حسب القمر
فرز بالقمر</translation>
    </message>
    <message>
        <source>Show Channel info...</source>
        <translation>عرض معلومات القناة...</translation>
    </message>
    <message>
        <source>Select the information of channel to show</source>
        <translation>تحديد معلومات القناة المراد عرضها</translation>
    </message>
    <message>
        <source>Find Duplicates...</source>
        <translation>البحث عن القنوات المكررة...</translation>
    </message>
    <message>
        <source>Find channels that are the same service or share a name, and delete the copies
Duplicates</source>
        <translation>البحث عن القنوات ذات الخدمة نفسها أو الاسم نفسه، وحذف النسخ المكررة
المكررة</translation>
    </message>
    <message>
        <source>&amp;TV Channel</source>
        <translation>قنوات ال&amp;تلفزيون</translation>
    </message>
    <message>
        <source>Show the TV channels
TV</source>
        <translation>عرض القنوات التلفزيونية
تلفزيون</translation>
    </message>
    <message>
        <source>&amp;Radio Channel</source>
        <translation>قنوات ال&amp;راديو</translation>
    </message>
    <message>
        <source>Show the Radio channels
Radio</source>
        <translation>عرض القنوات الإذاعية
راديو</translation>
    </message>
    <message>
        <source>&amp;About Chanvel...</source>
        <translation>&amp;حول Chanvel...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>عرض معلومات البرنامج ورقم الإصدار وحقوق النشر
حول</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;تراجع</translation>
    </message>
    <message>
        <source>Undo the last change
Undo</source>
        <translation>التراجع عن آخر تغيير
تراجع</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>إ&amp;عادة</translation>
    </message>
    <message>
        <source>Redo the change undone last
Redo</source>
        <translation>إعادة آخر تغيير تم التراجع عنه
إعادة</translation>
    </message>
    <message>
        <source>Put the channels in the order of another list, with its favourite groups and locks
Order</source>
        <translation>ترتيب القنوات حسب ترتيب قائمة أخرى، مع مجموعات المفضلة والأقفال الخاصة بها
ترتيب</translation>
    </message>
    <message>
        <source>&amp;Find Channel	Ctrl+F</source>
        <translation>&amp;بحث عن قناة	Ctrl+F</translation>
    </message>
    <message>
        <source>Find channels by name, service number or PID
Find</source>
        <translation>البحث عن القنوات بالاسم أو رقم الخدمة أو PID
بحث</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>الجزء التالي</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>الجزء السابق</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <source>Sort Channel</source>
        <translation>فرز القنوات</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;عرض</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>تع&amp;ليمات</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>شريط الأدوات</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>%1 of %2 radio channels</source>
        <translation>%1 من %2 قناة إذاعية</translation>
    </message>
    <message>
        <source>Channels the list shows, of all channels in the table</source>
        <translation>القنوات المعروضة في القائمة من بين جميع القنوات في الجدول</translation>
    </message>
    <message>
        <source>%1 of %2 TV channels</source>
        <translation>%1 من %2 قناة تلفزيونية</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;تراجع عن %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>إ&amp;عادة %1</translation>
    </message>
</context>
<context>
    <name>veltrin::ChannelFindBox</name>
    <message>
        <source>Find: part of a name, a service number or a PID (Ctrl+F)</source>
        <translation>بحث: جزء من اسم أو رقم خدمة أو PID (Ctrl+F)</translation>
    </message>
    <message>
        <source>Shows only the channels whose name holds this text, or whose service number or PID is this number. Escape clears it.</source>
        <translation>يعرض فقط القنوات التي يحتوي اسمها على هذا النص، أو التي يساوي رقم خدمتها أو PID الخاص بها هذا الرقم. يمسحه مفتاح Escape.</translation>
    </message>
</context>
<context>
    <name>veltrin::ChannelParamsDialog</name>
    <message>
        <source>Channel Parameters</source>
        <translation>إعدادات القناة</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Audio PID</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>المفضلة</translation>
    </message>
    <message>
        <source>State</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation>مشفرة</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>قفل</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>ستيريو</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>الرقم</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Video PID</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>اسم القمر</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>التردد (TP)</translation>
    </message>
</context>
<context>
    <name>veltrin::CharsetMenu</name>
    <message>
        <source>Character set of names</source>
        <translation>مجموعة أحرف الأسماء</translation>
    </message>
    <message>
        <source>Read and write the names of satellites, channels and groups in %1</source>
        <translation>قراءة أسماء الأقمار والقنوات والمجموعات وكتابتها بترميز %1</translation>
    </message>
</context>
<context>
    <name>veltrin::ComparisonDialog</name>
    <message>
        <source>Send to Receiver</source>
        <translation>إرسال إلى الجهاز</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>مقارنة مع</translation>
    </message>
    <message>
        <source>Send this list to the receiver?</source>
        <translation>هل تريد إرسال هذه القائمة إلى الجهاز؟</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
</context>
<context>
    <name>veltrin::FavGroupNameDialog</name>
    <message>
        <source>Rename FAV group name</source>
        <translation>إعادة تسمية مجموعة المفضلة</translation>
    </message>
    <message>
        <source>FAV Group Name</source>
        <translation>اسم مجموعة FAV</translation>
    </message>
</context>
<context>
    <name>veltrin::FindDuplicatesDialog</name>
    <message>
        <source>1 group</source>
        <translation>مجموعة واحدة</translation>
    </message>
    <message>
        <source>%1 groups</source>
        <translation>المجموعات: %1</translation>
    </message>
    <message>
        <source>Find Duplicates - Radio Channels</source>
        <translation>البحث عن القنوات المكررة - قنوات الراديو</translation>
    </message>
    <message>
        <source>Find Duplicates - TV Channels</source>
        <translation>البحث عن القنوات المكررة - قنوات التلفزيون</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>الرقم</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>القمر</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>التردد</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>الخدمة</translation>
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
        <translation>مجموعات المفضلة</translation>
    </message>
    <message>
        <source>Same service (%1)</source>
        <translation>الخدمة نفسها (%1)</translation>
    </message>
    <message>
        <source>Same name, different service (%1)</source>
        <translation>الاسم نفسه، خدمة مختلفة (%1)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>%1 (%2 channels)</source>
        <translation>%1 (القنوات: %2)</translation>
    </message>
    <message>
        <source>1 channel ticked</source>
        <translation>تم تحديد قناة واحدة</translation>
    </message>
    <message>
        <source>%1 channels ticked</source>
        <translation>القنوات المحددة: %1</translation>
    </message>
    <message>
        <source>Ticked channels are deleted. Each channel of a same-service group but the first starts ticked; channels that only share a name start unticked.</source>
        <translation>تُحذف القنوات المحددة. في مجموعة الخدمة نفسها تكون كل قناة محددة عدا الأولى؛ أما القنوات التي تشترك في الاسم فقط فتكون غير محددة.</translation>
    </message>
</context>
<context>
    <name>veltrin::LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>ال&amp;لغة</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>لغة النظام</translation>
    </message>
    <message>
        <source>Show the windows in the language of the system</source>
        <translation>عرض النوافذ بلغة النظام</translation>
    </message>
    <message>
        <source>Show the windows in %1</source>
        <translation>عرض النوافذ باللغة %1</translation>
    </message>
</context>
<context>
    <name>veltrin::ModifiedTpWindow</name>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء الأمر</translation>
    </message>
</context>
<context>
    <name>veltrin::MoveRowDialog</name>
    <message>
        <source>Move</source>
        <translation>نقل</translation>
    </message>
    <message>
        <source>From</source>
        <translation>من</translation>
    </message>
    <message>
        <source>To</source>
        <translation>إلى</translation>
    </message>
</context>
<context>
    <name>veltrin::OtherSettingWindow</name>
    <message>
        <source>Other Setting</source>
        <translation>إعدادات أخرى</translation>
    </message>
    <message>
        <source>Menu Language</source>
        <translation>لغة القائمة</translation>
    </message>
    <message>
        <source>Audio Language</source>
        <translation>لغة الصوت</translation>
    </message>
    <message>
        <source>RF Channel</source>
        <translation>قناة RF</translation>
    </message>
    <message>
        <source>RF System</source>
        <translation>نظام RF</translation>
    </message>
    <message>
        <source>TV System</source>
        <translation>نظام التلفزيون</translation>
    </message>
    <message>
        <source>TV Screen Format</source>
        <translation>تنسيق الشاشة</translation>
    </message>
    <message>
        <source>Menu Color</source>
        <translation>لون القائمة</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>الشفافية</translation>
    </message>
    <message>
        <source>Time Offset</source>
        <translation>فرق التوقيت</translation>
    </message>
    <message>
        <source>Need Help</source>
        <translation>إظهار التعليمات</translation>
    </message>
</context>
<context>
    <name>veltrin::ParentalControlWindow</name>
    <message>
        <source>Parental Control</source>
        <translation>القفل الأبوي</translation>
    </message>
    <message>
        <source>Password Lock</source>
        <translation>قفل كلمة المرور</translation>
    </message>
    <message>
        <source>Channel Lock</source>
        <translation>قفل القنوات</translation>
    </message>
    <message>
        <source>Installation Lock</source>
        <translation>قفل التثبيت</translation>
    </message>
    <message>
        <source>System Lock</source>
        <translation>قفل النظام</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>تغيير كلمة المرور</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>كلمة مرور جديدة</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>تأكيد كلمة المرور</translation>
    </message>
</context>
<context>
    <name>veltrin::PrintPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>معاينة قبل الطباعة</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;طباعة...</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>الصفحة ال&amp;تالية</translation>
    </message>
    <message>
        <source>Pre&amp;v Page</source>
        <translation>الصفحة ال&amp;سابقة</translation>
    </message>
    <message>
        <source>&amp;One Page</source>
        <translation>صفحة &amp;واحدة</translation>
    </message>
    <message>
        <source>&amp;Two Pages</source>
        <translation>صفحت&amp;ان</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>تك&amp;بير</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>تص&amp;غير</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إغ&amp;لاق</translation>
    </message>
    <message>
        <source>No page</source>
        <translation>لا توجد صفحات</translation>
    </message>
    <message>
        <source>Pages %1-%2 of %3</source>
        <translation>الصفحات %1-%2 من %3</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>صفحة %1 من %2</translation>
    </message>
</context>
<context>
    <name>veltrin::ReceiverDialog</name>
    <message>
        <source>Send to Receiver</source>
        <translation>إرسال إلى الجهاز</translation>
    </message>
    <message>
        <source>Receive from Receiver</source>
        <translation>استقبال من الجهاز</translation>
    </message>
    <message>
        <source>Send this list to the receiver over the serial cable.</source>
        <translation>إرسال هذه القائمة إلى الجهاز عبر الكابل التسلسلي.</translation>
    </message>
    <message>
        <source>Read the receiver&apos;s channel list over the serial cable.
A copy of it is kept as a backup.</source>
        <translation>قراءة قائمة قنوات الجهاز عبر الكابل التسلسلي.
يتم الاحتفاظ بنسخة منها كنسخة احتياطية.</translation>
    </message>
    <message>
        <source>The serial port of the cable; a device path may be typed</source>
        <translation>المنفذ التسلسلي للكابل؛ يمكن كتابة مسار الجهاز</translation>
    </message>
    <message>
        <source>USB Adapter</source>
        <translation>محول USB</translation>
    </message>
    <message>
        <source>First read the receiver&apos;s list, keep it as a backup and show what will change</source>
        <translation>قراءة قائمة الجهاز أولاً، والاحتفاظ بها كنسخة احتياطية، وعرض ما سيتغير</translation>
    </message>
    <message>
        <source>Afterwards read the list back and check it</source>
        <translation>قراءة القائمة مرة أخرى بعد ذلك والتحقق منها</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>استقبال</translation>
    </message>
</context>
<context>
    <name>veltrin::RecentFileMenu</name>
    <message>
        <source>Recent File</source>
        <translation>الملفات الأخيرة</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>فتح هذا المستند</translation>
    </message>
</context>
<context>
    <name>veltrin::SatelliteParamsDialog</name>
    <message>
        <source>Satellite Parameters</source>
        <translation>إعدادات القمر</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>اسم القمر</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>التردد (TP)</translation>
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
        <translation>زاوية القمر</translation>
    </message>
    <message>
        <source>Satellite direction</source>
        <translation>الاتجاه</translation>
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
        <translation>عرض معلومات القناة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء الأمر</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
</context>
<context>
    <name>veltrin::TransferProgressDialog</name>
    <message>
        <source>Opening the serial port ...</source>
        <translation>جارٍ فتح المنفذ التسلسلي ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء الأمر</translation>
    </message>
</context>
<context>
    <name>veltrin::TransponderParamsDialog</name>
    <message>
        <source>Transponder Parameters</source>
        <translation>إعدادات التردد (TP)</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>التردد</translation>
    </message>
    <message>
        <source>Polarisation</source>
        <translation>الاستقطاب</translation>
    </message>
    <message>
        <source>Symbol rate</source>
        <translation>معدل الترميز</translation>
    </message>
</context>
</TS>
