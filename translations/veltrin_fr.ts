<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CChanvelView</name>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark Scrambled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark Free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to FAV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from FAV</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
