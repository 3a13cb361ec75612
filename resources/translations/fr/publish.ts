<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Nirax::Publish</name>
    <message>
        <source>Preparing image...</source>
        <translation>Préparation de l&apos;image...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion en cours...</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Envoi en cours...</translation>
    </message>
    <message>
        <source>Upload Directory</source>
        <translation>Dossier d&apos;envoi</translation>
    </message>
    <message>
        <source>Image published. Press &apos;Show&apos; to check it out</source>
        <translation>Image publiée. Cliquez sur «&#xa0;Afficher&#xa0;» pour la voir.</translation>
    </message>
    <message>
        <source>Write something:</source>
        <translation>Écrivez quelque chose&#xa0;:</translation>
    </message>
    <message>
        <source>The Program requires access to your photo albums and publish permission to upload photos on your behalf</source>
        <translation>Le programme a besoin d&apos;accéder à vos albums photo et de l&apos;autorisation de publier pour envoyer des photos en votre nom.</translation>
    </message>
    <message>
        <source>Publish on behalf of </source>
        <translation>Publier au nom de </translation>
    </message>
    <message>
        <source>Select album:</source>
        <translation>Choisissez un album&#xa0;:</translation>
    </message>
    <message>
        <source>Creating new album...</source>
        <translation>Création du nouvel album...</translation>
    </message>
    <message>
        <source>Press &apos;Login&apos; to log in %1</source>
        <translation>Cliquez sur «&#xa0;Se connecter&#xa0;» pour vous connecter à %1</translation>
    </message>
    <message>
        <source>An error occurred!</source>
        <translation>Une erreur s&apos;est produite&#xa0;!</translation>
    </message>
    <message>
        <source>Publishing to %1 is not configured: set %2 in the settings.</source>
        <translation>La publication sur %1 n&apos;est pas configurée&#xa0;: définissez %2 dans les paramètres du programme.</translation>
    </message>
    <message>
        <source>Select Blog:</source>
        <translation>Choisissez un blog&#xa0;:</translation>
    </message>
    <message>
        <source>You&apos;ve signed in as </source>
        <translation>Connecté en tant que </translation>
    </message>
    <message>
        <source>New Album</source>
        <translation>Nouvel album</translation>
    </message>
</context>
</TS>
