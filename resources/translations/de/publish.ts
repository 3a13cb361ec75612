<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Nirax::Publish</name>
    <message>
        <source>Preparing image...</source>
        <translation>Bild wird vorbereitet...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbindung wird hergestellt...</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Wird hochgeladen...</translation>
    </message>
    <message>
        <source>Upload Directory</source>
        <translation>Ordner zum Hochladen</translation>
    </message>
    <message>
        <source>Image published. Press &apos;Show&apos; to check it out</source>
        <translation>Bild veröffentlicht. Klicken Sie auf „Anzeigen“, um es anzusehen.</translation>
    </message>
    <message>
        <source>Write something:</source>
        <translation>Schreiben Sie etwas:</translation>
    </message>
    <message>
        <source>The Program requires access to your photo albums and publish permission to upload photos on your behalf</source>
        <translation>Das Programm benötigt Zugriff auf Ihre Fotoalben und die Berechtigung, in Ihrem Namen Fotos hochzuladen und zu veröffentlichen.</translation>
    </message>
    <message>
        <source>Publish on behalf of </source>
        <translation>Veröffentlichen im Namen von </translation>
    </message>
    <message>
        <source>Select album:</source>
        <translation>Album wählen:</translation>
    </message>
    <message>
        <source>Creating new album...</source>
        <translation>Neues Album wird erstellt...</translation>
    </message>
    <message>
        <source>Press &apos;Login&apos; to log in %1</source>
        <translation>Klicken Sie auf „Anmelden“, um sich bei %1 anzumelden.</translation>
    </message>
    <message>
        <source>An error occurred!</source>
        <translation>Ein Fehler ist aufgetreten!</translation>
    </message>
    <message>
        <source>Publishing to %1 is not configured: set %2 in the settings.</source>
        <translation>Das Veröffentlichen bei %1 ist nicht eingerichtet: Legen Sie %2 in den Programmeinstellungen fest.</translation>
    </message>
    <message>
        <source>Select Blog:</source>
        <translation>Blog wählen:</translation>
    </message>
    <message>
        <source>You&apos;ve signed in as </source>
        <translation>Sie sind angemeldet als </translation>
    </message>
    <message>
        <source>New Album</source>
        <translation>Neues Album</translation>
    </message>
</context>
</TS>
