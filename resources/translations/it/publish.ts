<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Nirax::Publish</name>
    <message>
        <source>Preparing image...</source>
        <translation>Preparazione dell&apos;immagine...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connessione in corso...</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Caricamento in corso...</translation>
    </message>
    <message>
        <source>Upload Directory</source>
        <translation>Cartella di caricamento</translation>
    </message>
    <message>
        <source>Image published. Press &apos;Show&apos; to check it out</source>
        <translation>Immagine pubblicata. Fai clic su “Mostra” per vederla.</translation>
    </message>
    <message>
        <source>Write something:</source>
        <translation>Scrivi qualcosa:</translation>
    </message>
    <message>
        <source>The Program requires access to your photo albums and publish permission to upload photos on your behalf</source>
        <translation>Il programma richiede l&apos;accesso ai tuoi album fotografici e l&apos;autorizzazione a pubblicare per caricare foto a tuo nome.</translation>
    </message>
    <message>
        <source>Publish on behalf of </source>
        <translation>Pubblica a nome di </translation>
    </message>
    <message>
        <source>Select album:</source>
        <translation>Seleziona l&apos;album:</translation>
    </message>
    <message>
        <source>Creating new album...</source>
        <translation>Creazione del nuovo album...</translation>
    </message>
    <message>
        <source>Press &apos;Login&apos; to log in %1</source>
        <translation>Fai clic su “Accedi” per accedere a %1</translation>
    </message>
    <message>
        <source>An error occurred!</source>
        <translation>Si è verificato un errore!</translation>
    </message>
    <message>
        <source>Publishing to %1 is not configured: set %2 in the settings.</source>
        <translation>La pubblicazione su %1 non è configurata: imposta %2 nelle impostazioni del programma.</translation>
    </message>
    <message>
        <source>Select Blog:</source>
        <translation>Seleziona il blog:</translation>
    </message>
    <message>
        <source>You&apos;ve signed in as </source>
        <translation>Hai effettuato l&apos;accesso come </translation>
    </message>
    <message>
        <source>New Album</source>
        <translation>Nuovo album</translation>
    </message>
</context>
</TS>
