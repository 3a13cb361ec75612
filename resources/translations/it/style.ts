<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Nirax::Style::Skin</name>
    <message>
        <source>This is not a color.</source>
        <translation>Questo non è un colore.</translation>
    </message>
    <message>
        <source>%1 is missing or cannot be read.</source>
        <translation>%1 manca o non è leggibile.</translation>
    </message>
    <message>
        <source>This is not a palette.</source>
        <translation>Questa non è una tavolozza.</translation>
    </message>
    <message>
        <source>%1 gives no Window color.</source>
        <translation>%1 non indica un colore per le finestre.</translation>
    </message>
</context>
<context>
    <name>Nirax::Style::StyleManager</name>
    <message>
        <source>The theme &quot;%1&quot; cannot be used.</source>
        <translation>Impossibile usare il tema “%1”.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classico</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatico</translation>
    </message>
</context>
</TS>
