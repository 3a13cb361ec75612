<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Nirax::Style::Skin</name>
    <message>
        <source>This is not a color.</source>
        <translation>Isto não é uma cor.</translation>
    </message>
    <message>
        <source>%1 is missing or cannot be read.</source>
        <translation>%1 está faltando ou não pode ser lido.</translation>
    </message>
    <message>
        <source>This is not a palette.</source>
        <translation>Isto não é uma paleta.</translation>
    </message>
    <message>
        <source>%1 gives no Window color.</source>
        <translation>%1 não define a cor Window.</translation>
    </message>
</context>
<context>
    <name>Nirax::Style::StyleManager</name>
    <message>
        <source>The theme &quot;%1&quot; cannot be used.</source>
        <translation>O tema &quot;%1&quot; não pode ser usado.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clássico</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
</context>
</TS>
