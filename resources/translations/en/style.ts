<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Nirax::Style::Skin</name>
    <message>
        <source>This is not a color.</source>
        <translation>This is not a color.</translation>
    </message>
    <message>
        <source>%1 is missing or cannot be read.</source>
        <translation>%1 is missing or cannot be read.</translation>
    </message>
    <message>
        <source>This is not a palette.</source>
        <translation>This is not a palette.</translation>
    </message>
    <message>
        <source>%1 gives no Window color.</source>
        <translation>%1 gives no Window color.</translation>
    </message>
</context>
<context>
    <name>Nirax::Style::StyleManager</name>
    <message>
        <source>The theme &quot;%1&quot; cannot be used.</source>
        <translation>The theme &quot;%1&quot; cannot be used.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
</context>
</TS>
