<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>FileFormat</name>
    <message>
        <source>LookIn</source>
        <translation>In Folder:</translation>
    </message>
    <message>
        <source>FileName</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>FileType</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>AcceptSave</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>AcceptOpen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation>Ascending</translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation>Descending</translation>
    </message>
    <message numerus="yes">
        <source>Delete these %n items for good?</source>
        <translation>
            <numerusform>Delete this item for good?</numerusform>
            <numerusform>Delete these %n items for good?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) will be removed. This cannot be undone.</source>
        <translation>
            <numerusform>%n file will be removed. This cannot be undone.</numerusform>
            <numerusform>%n files will be removed. This cannot be undone.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NiraxFileDialogClass</name>
    <message>
        <source>Parent Directory</source>
        <translation>Up One Level</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>New Folder</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Thumbnails View</source>
        <translation>Thumbnails</translation>
    </message>
</context>
</TS>
