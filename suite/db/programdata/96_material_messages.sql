-- Messages of the material archive and of the changes to the data database.

-- The data database of an installation lies in the program folder, which
-- users cannot write: the archive and library windows say so and change nothing.
INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (96050,
  'Il file dei dati data.db è di sola lettura o in uso: non può essere modificato.',
  'The data file data.db is read-only or in use: it cannot be changed.',
  'El archivo de datos data.db es de solo lectura o está en uso: no se puede modificar.',
  'Le fichier de données data.db est en lecture seule ou utilisé : il ne peut pas être modifié.',
  'Die Datendatei data.db ist schreibgeschützt oder in Gebrauch: Sie kann nicht geändert werden.',
  'O ficheiro de dados data.db é só de leitura ou está em uso: não pode ser alterado.');

-- Column titles of the material archive for the figures that have none of
-- their own (λ uses 3366).
INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (96051,
  'Resistenza al vapore µ',
  'Vapour resistance µ',
  'Resistencia al vapor µ',
  'Résistance à la vapeur µ',
  'Dampfdiffusionswiderstand µ',
  'Resistência ao vapor µ');
INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (96052,
  'Calore specifico [J/kg K]',
  'Specific heat [J/kg K]',
  'Calor específico [J/kg K]',
  'Chaleur spécifique [J/kg K]',
  'Spezifische Wärme [J/kg K]',
  'Calor específico [J/kg K]');
