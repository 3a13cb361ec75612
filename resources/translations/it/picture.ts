<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Nirax::BatchThread</name>
    <message>
        <source>The folder cannot be read.</source>
        <translation>Impossibile leggere la cartella.</translation>
    </message>
    <message>
        <source>The folder cannot be created.</source>
        <translation>Impossibile creare la cartella.</translation>
    </message>
    <message>
        <source>The folder is write-protected.</source>
        <translation>La cartella è protetta da scrittura.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exists already.</source>
        <translation>“%1” esiste già.</translation>
    </message>
    <message>
        <source>The chosen format cannot hold this picture.</source>
        <translation>Il formato scelto non può contenere questa immagine.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved: %2</source>
        <translation>Impossibile salvare “%1”: %2</translation>
    </message>
</context>
<context>
    <name>Nirax::VirnBatchThread</name>
    <message>
        <source>Its colors cannot be converted to RGB.</source>
        <translation>I suoi colori non possono essere convertiti in RGB.</translation>
    </message>
    <message>
        <source>The effect needs at least %1 × %1 pixels.</source>
        <translation>L&apos;effetto richiede almeno %1 × %1 pixel.</translation>
    </message>
    <message>
        <source>The decoration cannot be applied. Its texture may be missing.</source>
        <translation>Impossibile applicare la decorazione. Forse manca la sua texture.</translation>
    </message>
    <message>
        <source>It cannot be brought back to its size.</source>
        <translation>Non può essere riportata alle sue dimensioni.</translation>
    </message>
</context>
<context>
    <name>Nirax::Worker</name>
    <message>
        <source>There is not enough memory.</source>
        <translation>Memoria insufficiente.</translation>
    </message>
</context>
</TS>
