<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>FileFormat</name>
    <message>
        <source>Image types</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Select file to open</source>
        <translation>Select File to Open</translation>
    </message>
    <message>
        <source>Select one or more files to open</source>
        <translation>Select Files to Open</translation>
    </message>
</context>
</TS>
