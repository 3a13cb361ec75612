<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Nirax::Style::Skin</name>
    <message>
        <source>This is not a color.</source>
        <translation>Esto no es un color.</translation>
    </message>
    <message>
        <source>%1 is missing or cannot be read.</source>
        <translation>Falta %1 o no se puede leer.</translation>
    </message>
    <message>
        <source>This is not a palette.</source>
        <translation>Esto no es una paleta.</translation>
    </message>
    <message>
        <source>%1 gives no Window color.</source>
        <translation>%1 no da ningún color Window.</translation>
    </message>
</context>
<context>
    <name>Nirax::Style::StyleManager</name>
    <message>
        <source>The theme &quot;%1&quot; cannot be used.</source>
        <translation>No se puede usar el tema «%1».</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
</context>
</TS>
