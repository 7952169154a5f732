<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>SDX Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bin Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VDR channels.conf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTM Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VDR Channel Lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPG Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 translation is missing from %2, so the windows stay in English. Reinstall the program to get it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was changed by another program.
Reload it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was changed by another program. Save will ask before replacing it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved changes to %1 from %2 were recovered. Open them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the recovered changes to %1 for later?
No deletes them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recovered changes to %1 cannot be read (%2).
The copy is kept in %3; remove it there when it is no longer needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its description is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a correct SDX file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veltrin::AboutDialog</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data: 14/06/2006</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veltrin::CChanvelView</name>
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
    <name>veltrin::CMainFrame</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the TV or radio channels as a CSV table or a VDR channels.conf
Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive from Receiver...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the receiver&apos;s channel list over the serial cable
Receive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to Receiver...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send this channel list to the receiver over the serial cable
Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Backup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a list the receiver held before it was replaced
Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare With...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show what differs between an SDX file and this list
Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a new Channel
Add CH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit a channel
Edit CH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detelte a channel
Del CH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap channel
Swap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move channel
Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A---&gt;Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Channels from A to Z
AZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z---&gt;A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Channels from Z to AZ
ZA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Channels by Transponer
Transponder Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Channels by Satellite
Satellite Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Channel info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the information of channel to show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Duplicates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find channels that are the same service or share a name, and delete the copies
Duplicates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;TV Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the TV channels
TV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Radio Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the Radio channels
Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Chanvel...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the last change
Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo the change undone last
Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the channels in the order of another list, with its favourite groups and locks
Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find Channel	Ctrl+F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find channels by name, service number or PID
Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 radio channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels the list shows, of all channels in the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 TV channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veltrin::CharsetMenu</name>
    <message>
        <source>Character set of names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read and write the names of satellites, channels and groups in %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veltrin::LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the windows in the language of the system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the windows in %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veltrin::RecentFileMenu</name>
    <message>
        <source>Recent File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
