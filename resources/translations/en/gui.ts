<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>EvalProgressBar</name>
    <message>
        <source>Stop</source>
        <comment>progress bar button</comment>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>progress bar button</comment>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Nirax::GUI::NiraxImage</name>
    <message>
        <source>Load Image</source>
        <translation>Load Image</translation>
    </message>
    <message>
        <source>The image &quot;%1&quot; cannot be read.</source>
        <translation>The image &quot;%1&quot; cannot be read.</translation>
    </message>
</context>
</TS>
