-- Messages of the bill of quantities document and its merge engine.
INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (93000,
  'Tag del modello illeggibile:',
  'Unreadable template tag:',
  'Etiqueta de plantilla ilegible:',
  'Balise du modèle illisible :',
  'Unlesbares Vorlagen-Tag:',
  'Etiqueta do modelo ilegível:');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (93001,
  'Tabella sconosciuta nel tag del modello:',
  'Unknown dataset in template tag:',
  'Tabla desconocida en la etiqueta de plantilla:',
  'Table inconnue dans la balise du modèle :',
  'Unbekannte Tabelle im Vorlagen-Tag:',
  'Tabela desconhecida na etiqueta do modelo:');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (93002,
  'Campo sconosciuto nel tag del modello:',
  'Unknown field in template tag:',
  'Campo desconocido en la etiqueta de plantilla:',
  'Champ inconnu dans la balise du modèle :',
  'Unbekanntes Feld im Vorlagen-Tag:',
  'Campo desconhecido na etiqueta do modelo:');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (93003,
  'Funzione sconosciuta nel tag del modello:',
  'Unknown function in template tag:',
  'Función desconocida en la etiqueta de plantilla:',
  'Fonction inconnue dans la balise du modèle :',
  'Unbekannte Funktion im Vorlagen-Tag:',
  'Função desconhecida na etiqueta do modelo:');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (93004,
  'riga',
  'line',
  'línea',
  'ligne',
  'Zeile',
  'linha');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (93010,
  'Nella cartella degli allegati esiste già un file con questo nome. Sostituirlo?',
  'The attachment folder already holds a file of this name. Replace it?',
  'La carpeta de anexos ya contiene un archivo con este nombre. ¿Reemplazarlo?',
  'Le dossier des annexes contient déjà un fichier de ce nom. Le remplacer ?',
  'Im Anhangordner gibt es bereits eine Datei mit diesem Namen. Ersetzen?',
  'A pasta dos anexos já contém um ficheiro com este nome. Substituí-lo?');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (93011,
  'Impossibile salvare l''elenco degli allegati: questa stampa usa la scelta fatta ora.',
  'The attachment list could not be saved: this print uses the choice made now.',
  'No se pudo guardar la lista de anexos: esta impresión usa la elección hecha ahora.',
  'La liste des annexes n''a pas pu être enregistrée : cette impression utilise le choix fait maintenant.',
  'Die Anhangliste konnte nicht gespeichert werden: dieser Druck verwendet die jetzige Auswahl.',
  'Não foi possível guardar a lista de anexos: esta impressão usa a escolha feita agora.');
